// The great-circle distance between two chosen cities, by the spherical law
// of cosines on single-precision radians, and the report lines that print
// it in statute miles, nautical miles and kilometres.
#ifndef AIRDIST_DISTANCE_DISTANCE_REPORT_H_
#define AIRDIST_DISTANCE_DISTANCE_REPORT_H_

#include "console/console_output.h"
#include "console/picture.h"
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

// Prints an empty line, "THE DISTANCE FROM a TO b IS:", the three
// distances with their units, and another empty line.
void DistanceReport(const ChosenCity& origin, const ChosenCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_DISTANCE_REPORT_H_
