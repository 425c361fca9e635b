// --near: the places nearest to a place, nearest first, each written as a
// leg from the place to it (its distance and courses, as every format
// writes a leg), for one place or for a batch of one place a line.
#ifndef AIRDIST_CLI_NEAR_COMMAND_H_
#define AIRDIST_CLI_NEAR_COMMAND_H_

#include <functional>
#include <string>

#include "cities/city_table.h"
#include "cli/command_line.h"
#include "cli/options.h"
#include "console/streams.h"
#include "distance/sphere.h"
#include "formats/leg.h"
#include "formats/writers.h"
#include "places/city_resolver.h"

namespace airdist {

struct NearTools {
  const CityTable& table;
  const CityResolver& resolver;
  const AngleConstants& angles;
  const LegMeter& meter;
  LegLayout layout;  // the command's; --near adds the courses to the text
  // Writes "airdist: " and a message to standard error.
  std::function<void(const std::string&)> error;
  // Which way a batch's queries take, as a batch's lines (BatchPath).
  BatchPath path = BatchPath::kFast;
};

// Runs --near as `options` ask: on options.cities[0], or on each record
// of `in` (a batch: the fields of a record joined by commas are its
// place, so that 51.47,-0.45 is one). Returns the exit status.
int RunNear(const Options& options, const NearTools& tools, InputStream& in,
            OutputStream& out, const std::string& source);

}  // namespace airdist

#endif  // AIRDIST_CLI_NEAR_COMMAND_H_
