// --list [PREFIX] and --airports [TEXT]: the table's cities whose names
// begin with a text, and the airports whose code, name or city holds one,
// in a tabular format.
#ifndef AIRDIST_CLI_LIST_COMMAND_H_
#define AIRDIST_CLI_LIST_COMMAND_H_

#include <functional>
#include <string>

#include "cities/city_table.h"
#include "cli/options.h"
#include "console/streams.h"
#include "places/city_resolver.h"

namespace airdist {

// Writes the cities `resolver` finds beginning with `prefix` (every city
// for an empty one) to `out` in `format`. When none does it writes
// nothing, not even a header, and says so through `error` ("no city
// begins with 'X'"). Returns the exit status.
int RunList(const std::string& prefix, Format format,
            const CityResolver& resolver, const CityTable& table,
            const std::function<void(const std::string&)>& error,
            OutputStream& out);

// As RunList, for the airports whose code, name or city holds `text`.
int RunAirports(const std::string& text, Format format,
                const std::function<void(const std::string&)>& error,
                OutputStream& out);

}  // namespace airdist

#endif  // AIRDIST_CLI_LIST_COMMAND_H_
