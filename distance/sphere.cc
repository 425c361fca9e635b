#include "distance/sphere.h"

#include <cmath>
#include <cstddef>

#include "support/rounding_margin.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

// Whether a statement ends with its StatementEndCheck.
enum Checks { kUnchecked, kChecked };

template <Checks checks>
void EndStatement(ErrorPosition where) {
  if constexpr (checks == kChecked) StatementEndCheck(where);
}

template <Checks checks>
float ArcDegreesOf(const SphereCity& origin, const SphereCity& destination,
                   long double cos_east, const AngleConstants& angles,
                   ArcCosine arc_cosine = ArcCosine::kDoubleFirst) {
  const long double sines = destination.sin_latitude * origin.sin_latitude;
  const long double cosines = destination.cos_latitude * origin.cos_latitude;
  const float central_cosine = static_cast<float>(sines + cosines * cos_east);
  EndStatement<checks>(ErrorPosition::kCentralCosine);
  const float arc_degrees =
      arc_cosine == ArcCosine::kDoubleFirst
          ? ArcOfCosine(central_cosine, angles.degrees_per_radian)
          : ArcOfCosineReference(central_cosine, angles.degrees_per_radian);
  EndStatement<checks>(ErrorPosition::kArcDegrees);
  return arc_degrees;
}

template <Checks checks>
SphereDistances DistancesOf(float arc_degrees) {
  SphereDistances distances;
  distances.arc_degrees = arc_degrees;
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    distances.in_units[i] = DistanceInUnit(kDistanceUnits[i], arc_degrees);
    EndStatement<checks>(kDistanceUnits[i].where);
  }
  return distances;
}

// ArcOfCosineInDouble, inlined into ArcOfCosine with the shipped margin
// as a constant.
[[gnu::always_inline]] inline std::optional<float> ArcInDouble(
    float central_cosine, float degrees_per_radian, double margin) {
  // A NaN or a cosine beyond 1 is left to acosl, which raises its invalid
  // operation.
  if (!(std::fabs(central_cosine) <= 1.0f)) return std::nullopt;
  const double arc = static_cast<double>(degrees_per_radian) *
                     std::acos(static_cast<double>(central_cosine));
  float single;
  if (!RoundedAlike(arc, arc * margin, ToSingle, single)) return std::nullopt;
  return single;
}

}  // namespace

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

RadianPosition CityInRadians(const StoredPosition& position,
                             const AngleConstants& angles,
                             const RadianChecks& checks) {
  // A braced list is evaluated in order: the latitude is checked first.
  return {ToRadians(position.latitude, angles, checks.latitude),
          ToRadians(position.longitude, angles, checks.longitude)};
}

SphereCity PrepareSphereCity(const RadianPosition& city) {
  const long double latitude = city.latitude;
  return {city.latitude, city.longitude, sinl(latitude), cosl(latitude)};
}

SphereCity PrepareSphereCity(const StoredPosition& position,
                             const AngleConstants& angles,
                             const RadianChecks& checks) {
  return PrepareSphereCity(CityInRadians(position, angles, checks));
}

long double EastwardDifference(float origin_longitude,
                               float destination_longitude) {
  return static_cast<long double>(origin_longitude) -
         static_cast<long double>(destination_longitude);
}

float ArcOfCosineReference(float central_cosine, float degrees_per_radian) {
  return static_cast<float>(static_cast<long double>(degrees_per_radian) *
                            acosl(static_cast<long double>(central_cosine)));
}

std::optional<float> ArcOfCosineInDouble(float central_cosine,
                                         float degrees_per_radian,
                                         double margin) {
  return ArcInDouble(central_cosine, degrees_per_radian, margin);
}

float ArcOfCosine(float central_cosine, float degrees_per_radian) {
  if (const std::optional<float> arc =
          ArcInDouble(central_cosine, degrees_per_radian, kArcOfCosineMargin)) {
    return *arc;
  }
  return ArcOfCosineReference(central_cosine, degrees_per_radian);
}

float ArcDegrees(const SphereCity& origin, const SphereCity& destination,
                 long double cos_east, const AngleConstants& angles) {
  return ArcDegreesOf<kChecked>(origin, destination, cos_east, angles);
}

float ArcDegrees(const RadianPosition& origin,
                 const RadianPosition& destination,
                 const AngleConstants& angles) {
  return ArcDegrees(
      PrepareSphereCity(origin), PrepareSphereCity(destination),
      cosl(EastwardDifference(origin.longitude, destination.longitude)),
      angles);
}

SphereDistances DistancesOfArc(float arc_degrees) {
  return DistancesOf<kChecked>(arc_degrees);
}

SphereDistances MeasureDistance(const SphereCity& origin,
                                const SphereCity& destination,
                                long double cos_east,
                                const AngleConstants& angles,
                                ArcCosine arc_cosine) {
  if (!ArithmeticFaultRaised()) {
    const SphereDistances distances =
        DistancesOf<kUnchecked>(ArcDegreesOf<kUnchecked>(
            origin, destination, cos_east, angles, arc_cosine));
    if (!ArithmeticFaultRaised()) return distances;
    // Some statement faulted: the same statements again, checked, raise
    // it where it happened.
    ClearFloatingFlags();
  }
  return DistancesOfArc(ArcDegreesOf<kChecked>(origin, destination, cos_east,
                                               angles, arc_cosine));
}

SphereDistances MeasureDistance(const RadianPosition& origin,
                                const RadianPosition& destination,
                                const AngleConstants& angles) {
  return DistancesOfArc(ArcDegrees(origin, destination, angles));
}

std::optional<NearCity> NearCityOf(const SphereCity& city) {
  if (!std::isfinite(city.longitude) || !(fabsl(city.sin_latitude) <= 1) ||
      !(fabsl(city.cos_latitude) <= 1)) {
    return std::nullopt;
  }
  return NearCity{static_cast<double>(city.sin_latitude),
                  static_cast<double>(city.cos_latitude)};
}

std::optional<float> ArcDegreesInDouble(const NearCity& origin,
                                        const NearCity& destination,
                                        double cos_east,
                                        const AngleConstants& angles,
                                        double margin) {
  // ArcDegreesOf's statement in double, in its order.
  const double central =
      destination.sin_latitude * origin.sin_latitude +
      destination.cos_latitude * origin.cos_latitude * cos_east;
  float single;
  if (!RoundedAlike(central, margin, ToSingle, single) ||
      !(std::fabs(single) <= 1)) {
    return std::nullopt;
  }
  // ArcOfCosine, inlined.
  if (const std::optional<float> arc =
          ArcInDouble(single, angles.degrees_per_radian, kArcOfCosineMargin)) {
    return *arc;
  }
  return ArcOfCosineReference(single, angles.degrees_per_radian);
}

}  // namespace airdist
