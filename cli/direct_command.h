// The operands of --direct PLACE COURSE DISTANCE read into what the direct
// problem takes.
#ifndef AIRDIST_CLI_DIRECT_COMMAND_H_
#define AIRDIST_CLI_DIRECT_COMMAND_H_

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cities/city_table.h"
#include "cli/options.h"
#include "console/streams.h"
#include "distance/direct.h"
#include "distance/model.h"
#include "distance/sphere.h"
#include "formats/leg.h"
#include "places/city_resolver.h"
#include "support/status.h"

namespace airdist {

struct DirectRequest {
  CityRecord place;        // a row or a position (place.h)
  long double course = 0;  // degrees true, 0 <= course < 360
  Length length;
  // How each of the three was read, in their order: all ok, or a message
  // for each that was not, as it follows "airdist: ".
  std::array<Status, 3> statuses;
};

// Reads the three `operands` (there must be three): the place as ReadPlace,
// the course as ReadCourse, the distance as ReadLength.
DirectRequest ReadDirectRequest(const CityTable& table,
                                const CityResolver& resolver,
                                const std::vector<std::string>& operands);

// Ok unless a point every `step_kilometers` (0 for none) along `length`
// on `model` is more than kMostPoints points: the way may be five times
// an inverse leg's longest, so a short step can put more points on it
// than any leg has. Failed then: "a point every 0.25 km along 99999.0 km
// is more than 100000 points: give a longer --step".
Status CheckDirectStep(Model model, const Length& length,
                       double step_kilometers);

// Why the rhumb line of `request` on `model` does not go where it asks,
// as a message that follows "airdist: ", or empty: it reaches a pole
// before its distance ends (where it would wind round without end), or it
// would leave a pole other than along a meridian (SolveRhumbDirect).
std::string RhumbDirectStop(Model model, const DirectRequest& request,
                            const AngleConstants& angles);

// Runs --direct as `options` ask on its operands (options.cities): reads
// them, checks the way can be drawn with `points` points a leg (or one
// every options.step_kilometers), solves it along `track`'s line and
// writes it in options.format to `out`. Each message goes through
// `error`. Returns the exit status.
int RunDirect(const Options& options, int points, const Track& track,
              const CityTable& table, const CityResolver& resolver,
              const AngleConstants& angles,
              const std::function<void(const std::string&)>& error,
              OutputStream& out);

}  // namespace airdist

#endif  // AIRDIST_CLI_DIRECT_COMMAND_H_
