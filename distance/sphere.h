// The dialogue's sphere: the great-circle distance between two chosen
// cities, by the spherical law of cosines on single-precision radians, in
// statute miles, nautical miles and kilometres. Numbers only; the report
// lines are the dialogue's.
#ifndef AIRDIST_DISTANCE_SPHERE_H_
#define AIRDIST_DISTANCE_SPHERE_H_

#include <array>
#include <optional>

#include "cities/city_table.h"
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

// The units of a distance, in the order they are reported, each with its
// factor and the place its product is checked.
struct DistanceUnit {
  double per_degree;
  ErrorPosition where;
};
inline constexpr std::array<DistanceUnit, 3> kDistanceUnits = {{
    {kStatuteMilesPerDegree, ErrorPosition::kStatuteMiles},
    {kNauticalMilesPerDegree, ErrorPosition::kNauticalMiles},
    {kKilometersPerDegree, ErrorPosition::kKilometers},
}};

// A position in radians, single precision, north and west positive, as
// ToRadians makes them of the stored degrees.
struct RadianPosition {
  float latitude = 0;
  float longitude = 0;
};

// A city as the dialogue's main loop keeps it: its radians and its name.
struct ChosenCity : RadianPosition {
  Text name;
};

// Degrees / DegreesPerRadian in extended precision, stored as a single.
// `where` names the statement for the arithmetic check.
float ToRadians(float degrees, const AngleConstants& angles,
                ErrorPosition where);

// Where the conversions of a city's two coordinates are checked.
struct RadianChecks {
  ErrorPosition latitude;
  ErrorPosition longitude;
};
inline constexpr RadianChecks kOriginChecks = {ErrorPosition::kOriginLatitude,
                                               ErrorPosition::kOriginLongitude};
inline constexpr RadianChecks kDestinationChecks = {
    ErrorPosition::kDestinationLatitude, ErrorPosition::kDestinationLongitude};

// A stored position as the dialogue keeps a chosen city: its latitude,
// then its longitude, through ToRadians, checked at `checks`.
RadianPosition CityInRadians(const StoredPosition& position,
                             const AngleConstants& angles,
                             const RadianChecks& checks);

// The central angle in degrees, 0 to just below 180, as a single.
float ArcDegrees(const RadianPosition& origin,
                 const RadianPosition& destination,
                 const AngleConstants& angles);

// A city made ready for many legs: its radians as CityInRadians gives them
// and the sine and cosine of its latitude, the values ArcDegrees and
// SphereCourses compute for it on every leg. The same function of the same
// input gives the same bits, so a leg from these has the same figures.
struct SphereCity {
  float latitude = 0;
  float longitude = 0;
  long double sin_latitude = 0;
  long double cos_latitude = 0;
};
SphereCity PrepareSphereCity(const RadianPosition& city);
SphereCity PrepareSphereCity(const StoredPosition& position,
                             const AngleConstants& angles,
                             const RadianChecks& checks);

// The eastward longitude difference from `origin` to `destination` (the
// origin's longitude minus the destination's, as both count west
// positive), in extended precision.
long double EastwardDifference(float origin_longitude,
                               float destination_longitude);

// ArcOfCosineInDouble's margin (support/rounding_margin.h), relative to
// the double arc. The budget: acos is within an ulp of the true arc
// (2^-52), its product with DegreesPerRadian (a single, so exact in
// double) is rounded once (2^-53), and acosl and its product lie within a
// few units of 2^-64: E under 1.51 x 2^-52; the ends' rounding adds 2^-53,
// ToSingle nothing: just over 2^-51 in all, under 2^-50.
inline constexpr double kArcOfCosineMargin = 0x1p-50;

// The central angle of a central cosine, in degrees, as a single:
// DegreesPerRadian x acosl(cosine) in extended precision, stored as a
// single, as ArcOfCosineReference computes it: the same bits and the same
// watched flags (acosl's invalid operation beyond -1 to 1). Most cosines
// take ArcOfCosineInDouble; the rest, and every cosine outside -1 to 1,
// the reference.
float ArcOfCosine(float central_cosine, float degrees_per_radian);
float ArcOfCosineReference(float central_cosine, float degrees_per_radian);

// ArcOfCosine by the double acos, for a cosine from -1 to 1, where every
// number within `margin` x the double arc of it stores as one single.
// None elsewhere. The margin is a parameter for the tests.
std::optional<float> ArcOfCosineInDouble(float central_cosine,
                                         float degrees_per_radian,
                                         double margin = kArcOfCosineMargin);

// ArcDegrees of two prepared cities, given the cosine of their
// EastwardDifference.
float ArcDegrees(const SphereCity& origin, const SphereCity& destination,
                 long double cos_east, const AngleConstants& angles);

// The sphere's central angle as stored, and the distance in each of
// kDistanceUnits, factor x ArcDegrees in extended precision, not rounded
// (whoever prints it rounds it).
struct SphereDistances {
  float arc_degrees = 0;
  std::array<long double, kDistanceUnits.size()> in_units{};
};
SphereDistances MeasureDistance(const RadianPosition& origin,
                                const RadianPosition& destination,
                                const AngleConstants& angles);

// The distances of MeasureDistance for an arc of ArcDegrees.
SphereDistances DistancesOfArc(float arc_degrees);

// Which arc cosine the arc takes: ArcOfCosine, the double one first where
// it decides, the fastest over many legs; or ArcOfCosineReference alone,
// the same bits and flags, which a single leg takes: the double arc
// cosine's tables are pages of the image that it alone reads.
enum class ArcCosine { kDoubleFirst, kReferenceOnly };

// DistancesOfArc(ArcDegrees(origin, destination, cos_east, angles)): the
// same figures, and the same error raised at the same statement, for two
// looks at the status flags instead of a check at each of five statements.
SphereDistances MeasureDistance(const SphereCity& origin,
                                const SphereCity& destination,
                                long double cos_east,
                                const AngleConstants& angles,
                                ArcCosine arc_cosine = ArcCosine::kDoubleFirst);

// A prepared city's sine and cosine of latitude in double, for the paths
// in double below, which take double arithmetic where it decides the figures
// the extended arithmetic gives. None unless both lie within -1 to 1 and
// the longitude is finite: for such cities those paths raise no
// watched flag (no product can overflow, no operation is invalid and none
// divides by zero), and every other city is left to the extended path.
struct NearCity {
  double sin_latitude = 0;
  double cos_latitude = 0;
};
std::optional<NearCity> NearCityOf(const SphereCity& city);

// ArcDegreesInDouble's margin (support/rounding_margin.h), absolute, on
// the central cosine. The budget, against the extended statement of
// ArcDegrees on the prepared cities: the product of the sines is off by
// 3 x 2^-53 of itself (each sine's double and the product's rounding), the
// product of the cosines with the cosine of the difference by 6 x 2^-53 of
// itself (the two cosines' doubles, that cosine's 2^-52 and two
// roundings), and as the two products sum to at most 1 in magnitude, with
// the sum's rounding, E <= 7 x 2^-53 (the extended roundings add a few
// 2^-64); the ends' rounding adds 2^-54, ToSingle nothing: 7.5 x 2^-53 in
// all, under 2^-50.
inline constexpr double kArcDegreesMargin = 0x1p-50;

// ArcDegrees from a cosine of the EastwardDifference within 2^-52 of
// cosl's (the double cos of it, say), where the double central cosine
// decides the single the extended one stores by `margin`: then the arc is
// that single's. None where it does not, or the single lies beyond -1 to
// 1 (whose arc the extended path faults on). The margin is a parameter
// for the tests.
std::optional<float> ArcDegreesInDouble(const NearCity& origin,
                                        const NearCity& destination,
                                        double cos_east,
                                        const AngleConstants& angles,
                                        double margin = kArcDegreesMargin);

// The distance in `unit` of a stored arc, as SphereDistances has it.
inline long double DistanceInUnit(const DistanceUnit& unit, float arc_degrees) {
  return static_cast<long double>(unit.per_degree) *
         static_cast<long double>(arc_degrees);
}

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_SPHERE_H_
