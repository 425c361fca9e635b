// The great-circle distance between two chosen cities, by the spherical law
// of cosines on single-precision radians, and the report lines that print
// it in statute miles, nautical miles and kilometres.
#ifndef AIRDIST_DISTANCE_DISTANCE_REPORT_H_
#define AIRDIST_DISTANCE_DISTANCE_REPORT_H_

#include <array>
#include <string_view>

#include "console/console_output.h"
#include "console/picture.h"
#include "support/error_position.h"
#include "support/text.h"

namespace airdist {

// The two angle constants, computed once at start. TwoPi comes from 355/113
// and so lies one unit in the last place above the single nearest to 2 pi
// (bits 40C90FDC); DegreesPerRadian = 360 / TwoPi (bits 42652EDF).
struct AngleConstants {
  float two_pi;
  float degrees_per_radian;
};
AngleConstants ComputeAngleConstants();

constexpr double kStatuteMilesPerDegree = 69.113;
constexpr double kNauticalMilesPerDegree = 60.0576;
constexpr double kKilometersPerDegree = 111.203;
constexpr char kDistancePicture[] = "#####,.#";

// The units of a report, in the order they are printed, each with its
// factor, the text that follows its number and the place its product is
// checked.
struct DistanceUnit {
  double per_degree;
  const char* label;
  ErrorPosition where;
};
inline constexpr std::array<DistanceUnit, 3> kDistanceUnits = {{
    {kStatuteMilesPerDegree, " STATUTE MILES  ", ErrorPosition::kStatuteMiles},
    {kNauticalMilesPerDegree, " NAUTICAL MILES  ",
     ErrorPosition::kNauticalMiles},
    {kKilometersPerDegree, " KILOMETERS", ErrorPosition::kKilometers},
}};

// A city as the main loop keeps it: its name and its coordinates in
// radians, single precision.
struct ChosenCity {
  Text name;
  float latitude = 0;
  float longitude = 0;
};

// Degrees / DegreesPerRadian in extended precision, stored as a single.
// `where` names the statement for the arithmetic check.
float ToRadians(float degrees, const AngleConstants& angles,
                ErrorPosition where);

// The central angle in degrees, 0 to just below 180, as a single.
float ArcDegrees(const ChosenCity& origin, const ChosenCity& destination,
                 const AngleConstants& angles);

// What a report prints: the central angle as stored, and the distance in
// each of kDistanceUnits, factor x ArcDegrees in extended precision, not
// rounded (the picture rounds it as it prints it).
struct Distances {
  float arc_degrees = 0;
  std::array<long double, kDistanceUnits.size()> in_units{};
};
Distances MeasureDistance(const ChosenCity& origin,
                          const ChosenCity& destination,
                          const AngleConstants& angles);

// "THE DISTANCE FROM a TO b IS:".
Text DistanceHeadline(std::string_view origin, std::string_view destination);

// A distance by kDistancePicture: eight characters, grouping commas.
Text FormatDistance(long double distance);

// Prints an empty line, "THE DISTANCE FROM a TO b IS:", the three
// distances with their units, and another empty line.
void DistanceReport(const ChosenCity& origin, const ChosenCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_DISTANCE_REPORT_H_
