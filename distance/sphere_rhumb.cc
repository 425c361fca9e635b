#include "distance/sphere_rhumb.h"

#include <cmath>

#include "distance/course.h"
#include "distance/direct.h"

namespace airdist {
namespace {

// Below this change of isometric latitude (radians) the ratio of the
// changes has lost its digits and the line is as good as along a
// parallel: the cosine of the mean latitude then differs from the ratio
// by some 1e-24 of itself.
constexpr long double kParallel = 1e-12L;

long double Stretch(long double phi1, long double dphi, long double dpsi) {
  return fabsl(dpsi) > kParallel ? dphi / dpsi : cosl(phi1 + dphi / 2);
}

}  // namespace

long double SphereIsometric(long double latitude) {
  return atanhl(sinl(latitude));
}

SphereRhumbTerms SphereRhumbOf(const StoredPosition& origin,
                               const StoredPosition& destination,
                               const AngleConstants& angles) {
  const RadianPosition from = CityInRadians(origin, angles, kOriginChecks);
  const RadianPosition to =
      CityInRadians(destination, angles, kDestinationChecks);
  SphereRhumbTerms line;
  line.origin_latitude = from.latitude;
  line.origin_west = from.longitude;
  line.latitude_change =
      static_cast<long double>(to.latitude) - line.origin_latitude;
  // The short way round, decided on the stored degrees (which are exact)
  // so that opposite meridians go the way RhumbSolve's do; the turn is
  // the radians of 360 degrees as the dialogue makes those of 180.
  const long double east_degrees =
      static_cast<long double>(origin.longitude) - destination.longitude;
  const long double half_turn = static_cast<float>(
      180.0L / static_cast<long double>(angles.degrees_per_radian));
  line.east = EastwardDifference(from.longitude, to.longitude);
  if (east_degrees > 180) line.east -= 2 * half_turn;
  if (east_degrees < -180) line.east += 2 * half_turn;
  line.meridian = AtPole(origin.latitude) || AtPole(destination.latitude) ||
                  east_degrees == 0 || std::fabs(east_degrees) == 360;
  const long double dphi = line.latitude_change;
  if (line.meridian) {
    line.east = 0;
    line.arc = fabsl(dphi);
  } else {
    line.origin_isometric = SphereIsometric(line.origin_latitude);
    line.destination_isometric = SphereIsometric(to.latitude);
    line.isometric_change = line.destination_isometric - line.origin_isometric;
    line.stretch = Stretch(line.origin_latitude, dphi, line.isometric_change);
    line.arc = sqrtl(dphi * dphi +
                     line.stretch * line.stretch * line.east * line.east);
  }
  line.arc_degrees = static_cast<float>(
      static_cast<long double>(angles.degrees_per_radian) * line.arc);
  return line;
}

LegFigures SphereRhumbFigures(const StoredPosition& origin,
                              const StoredPosition& destination,
                              const AngleConstants& angles) {
  const SphereRhumbTerms line = SphereRhumbOf(origin, destination, angles);
  const SphereDistances distances = DistancesOfArc(line.arc_degrees);
  LegFigures figures;
  figures.arc_degrees = line.arc_degrees;
  figures.statute_miles = distances.in_units[0];
  figures.nautical_miles = distances.in_units[1];
  figures.kilometers = distances.in_units[2];
  // Along a meridian or a parallel the course is exact: the dialogue's
  // DegreesPerRadian times pi is not 180.
  long double course = 0;
  if (line.meridian) {
    course = line.latitude_change < 0 ? 180 : 0;
  } else if (line.isometric_change == 0) {
    course = line.east < 0 ? 270 : 90;
  } else {
    course = CourseReference(line.east, line.isometric_change, angles);
  }
  figures.initial_course = course;
  figures.final_course = course;
  return figures;
}

std::vector<PathPoint> SphereRhumbPath(const StoredPosition& origin,
                                       const StoredPosition& destination,
                                       int count, double step_kilometers,
                                       const AngleConstants& angles) {
  const SphereRhumbTerms line = SphereRhumbOf(origin, destination, angles);
  const double kilometers =
      static_cast<double>(DistancesOfArc(line.arc_degrees).in_units.back());
  const long double per_radian = angles.degrees_per_radian;
  const bool evenly =
      line.meridian || fabsl(line.isometric_change) <= kParallel;
  return PointsAlong(
      origin, destination, count, step_kilometers, kilometers,
      [&](long double share, PathPoint& point) {
        const long double phi =
            line.origin_latitude + share * line.latitude_change;
        const long double part =
            evenly ? share
                   : (SphereIsometric(phi) - line.origin_isometric) /
                         line.isometric_change;
        point.latitude = static_cast<double>(phi * per_radian);
        point.longitude = static_cast<double>(
            LongitudeIn180((part * line.east - line.origin_west) * per_radian));
      });
}

GeoPosition SphereRhumbReached(const StoredPosition& origin,
                               long double arc_degrees, long double cosine,
                               long double sine, const AngleConstants& angles) {
  const RadianPosition from = CityInRadians(origin, angles, kOriginChecks);
  const long double per_radian = angles.degrees_per_radian;
  const long double arc = arc_degrees / per_radian;
  const long double phi1 = from.latitude;
  const long double dphi = arc * cosine;
  long double latitude = (phi1 + dphi) * per_radian;
  long double east = 0;
  if (fabsl(latitude) >= 90) {
    latitude = latitude > 0 ? 90 : -90;
  } else if (!AtPole(origin.latitude)) {
    const long double dpsi =
        SphereIsometric(phi1 + dphi) - SphereIsometric(phi1);
    east = arc * sine / Stretch(phi1, dphi, dpsi);
  }
  return {static_cast<double>(latitude),
          static_cast<double>(LongitudeIn180(
              (east - static_cast<long double>(from.longitude)) * per_radian))};
}

}  // namespace airdist
