// --batch: one record a line of standard input or a file, each a pair or
// a route of places, its legs (and a route's total) written as records in
// step with the input; a bad record gives an error record in its place
// and a message.
#ifndef AIRDIST_CLI_BATCH_COMMAND_H_
#define AIRDIST_CLI_BATCH_COMMAND_H_

#include <functional>
#include <string>

#include "cities/city_table.h"
#include "cli/command_line.h"
#include "cli/options.h"
#include "console/streams.h"
#include "formats/leg.h"
#include "places/city_resolver.h"
#include "places/place.h"

namespace airdist {

struct BatchTools {
  const CityTable& table;
  const CityResolver& resolver;
  const LegMeter& meter;
  LegLayout layout;     // the command's; the batch adds the line numbers
  PlaceReader& places;  // reads a record's fields, its memory kept
  // Writes "airdist: " and a message to standard error.
  std::function<void(const std::string&)> error;
  BatchPath path = BatchPath::kFast;
};

// Runs the batch of `in` (named `source` in messages) as `options` ask,
// writing to `out`. Stops at the end of input or as soon as `out` fails.
// Returns the exit status: failed when any record was bad or the input
// could not be read to its end.
int RunBatch(const Options& options, const BatchTools& tools, InputStream& in,
             OutputStream& out, const std::string& source);

}  // namespace airdist

#endif  // AIRDIST_CLI_BATCH_COMMAND_H_
