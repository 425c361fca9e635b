// The dialogue's report of a distance: the headline and the line of the
// three distances with their units, on the console.
#ifndef AIRDIST_DIALOGUE_DISTANCE_REPORT_H_
#define AIRDIST_DIALOGUE_DISTANCE_REPORT_H_

#include <array>
#include <string_view>

#include "console/console_output.h"
#include "distance/sphere.h"
#include "support/text.h"

namespace airdist {

// The text after each distance, in the order of kDistanceUnits.
inline constexpr std::array<const char*, kDistanceUnits.size()> kUnitLabels = {
    " STATUTE MILES  ", " NAUTICAL MILES  ", " KILOMETERS"};

// "THE DISTANCE FROM a TO b IS:".
Text DistanceHeadline(std::string_view origin, std::string_view destination);

// Prints an empty line, "THE DISTANCE FROM a TO b IS:", the three
// distances by the distance picture with their units, and another empty
// line.
void DistanceReport(const ChosenCity& origin, const ChosenCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out);

// A city as the report takes it: PrepareSphereCity of its radians, and
// its name.
struct ReportedCity {
  SphereCity sphere;
  std::string_view name;
};

// The same report of two cities prepared (the same bytes, and the same
// error raised at the same statement).
void DistanceReport(const ReportedCity& origin, const ReportedCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out);

}  // namespace airdist

#endif  // AIRDIST_DIALOGUE_DISTANCE_REPORT_H_
