#include "distance/sphere.h"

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

ChosenCity CityInRadians(const CityRecord& city, const AngleConstants& angles,
                         const RadianChecks& checks) {
  // A braced list is evaluated in order: the latitude is checked first.
  return {city.name, ToRadians(city.latitude, angles, checks.latitude),
          ToRadians(city.longitude, angles, checks.longitude)};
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

SphereDistances MeasureDistance(const ChosenCity& origin,
                                const ChosenCity& destination,
                                const AngleConstants& angles) {
  SphereDistances distances;
  distances.arc_degrees = ArcDegrees(origin, destination, angles);
  const long double arc = distances.arc_degrees;
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    distances.in_units[i] =
        static_cast<long double>(kDistanceUnits[i].per_degree) * arc;
    StatementEndCheck(kDistanceUnits[i].where);
  }
  return distances;
}

}  // namespace airdist
