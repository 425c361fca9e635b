#include "distance/distance_report.h"

#include <cmath>
#include <cstddef>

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

Distances MeasureDistance(const ChosenCity& origin,
                          const ChosenCity& destination,
                          const AngleConstants& angles) {
  Distances distances;
  distances.arc_degrees = ArcDegrees(origin, destination, angles);
  const long double arc = distances.arc_degrees;
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    distances.in_units[i] =
        static_cast<long double>(kDistanceUnits[i].per_degree) * arc;
    StatementEndCheck(kDistanceUnits[i].where);
  }
  return distances;
}

Text DistanceHeadline(std::string_view origin, std::string_view destination) {
  Text line = "THE DISTANCE FROM ";
  line += origin;
  line += " TO ";
  line += destination;
  line += " IS:";
  return line;
}

Text FormatDistance(long double distance) {
  Picture picture;
  picture.SetPicture(kDistancePicture);
  return picture.FormatNumber(distance);
}

void DistanceReport(const ChosenCity& origin, const ChosenCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out) {
  const Distances distances = MeasureDistance(origin, destination, angles);
  // The line holds at most 58 characters, so one item lays it out as the
  // separate texts would.
  out.EndOfLine();
  out.StringItem(DistanceHeadline(origin.name, destination.name));
  out.EndOfLine();
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    out.StringItem(FormatDistance(distances.in_units[i]));
    out.StringItem(kDistanceUnits[i].label);
  }
  out.EndOfLine();
  out.EndOfLine();
}

}  // namespace airdist
