#include "distance/distance_report.h"

#include <cmath>

#include "support/run_time_error.h"

namespace airdist {

AngleConstants ComputeAngleConstants() {
  AngleConstants angles;
  angles.two_pi = static_cast<float>(355.0L / 113.0L * 2.0L);
  StatementEndCheck(ErrorPosition::kTwoPi);
  angles.degrees_per_radian =
      static_cast<float>(360.0L / static_cast<long double>(angles.two_pi));
  StatementEndCheck(ErrorPosition::kDegreesPerRadian);
  return angles;
}

float ToRadians(float degrees, const AngleConstants& angles,
                ErrorPosition where) {
  const float radians =
      static_cast<float>(static_cast<long double>(degrees) /
                         static_cast<long double>(angles.degrees_per_radian));
  StatementEndCheck(where);
  return radians;
}

float ArcDegrees(const ChosenCity& origin, const ChosenCity& destination,
                 const AngleConstants& angles) {
  const long double origin_lat = origin.latitude;
  const long double destination_lat = destination.latitude;
  const long double sines = sinl(destination_lat) * sinl(origin_lat);
  const long double cosines = cosl(destination_lat) * cosl(origin_lat);
  const long double longitude_difference =
      static_cast<long double>(origin.longitude) -
      static_cast<long double>(destination.longitude);
  const float central_cosine =
      static_cast<float>(sines + cosines * cosl(longitude_difference));
  StatementEndCheck(ErrorPosition::kCentralCosine);
  const float arc_degrees =
      static_cast<float>(static_cast<long double>(angles.degrees_per_radian) *
                         acosl(static_cast<long double>(central_cosine)));
  StatementEndCheck(ErrorPosition::kArcDegrees);
  return arc_degrees;
}

void DistanceReport(const ChosenCity& origin, const ChosenCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out) {
  const long double arc = ArcDegrees(origin, destination, angles);
  struct Unit {
    double per_degree;
    const char* label;
    ErrorPosition where;
  };
  static constexpr Unit kUnits[] = {
      {kStatuteMilesPerDegree, " STATUTE MILES  ",
       ErrorPosition::kStatuteMiles},
      {kNauticalMilesPerDegree, " NAUTICAL MILES  ",
       ErrorPosition::kNauticalMiles},
      {kKilometersPerDegree, " KILOMETERS", ErrorPosition::kKilometers},
  };

  out.EndOfLine();
  out.StringItem("THE DISTANCE FROM ");
  out.StringItem(origin.name);
  out.StringItem(" TO ");
  out.StringItem(destination.name);
  out.StringItem(" IS:");
  out.EndOfLine();
  Picture picture;
  for (const Unit& unit : kUnits) {
    picture.SetPicture(kDistancePicture);
    // The distance goes to the picture in extended precision, unrounded.
    out.StringItem(
        picture.FormatNumber(static_cast<long double>(unit.per_degree) * arc));
    StatementEndCheck(unit.where);
    out.StringItem(unit.label);
  }
  out.EndOfLine();
  out.EndOfLine();
}

}  // namespace airdist
