#include "distance/rhumb.h"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/Rhumb.hpp>
#include <cmath>

#include "distance/float_shield.h"
#include "distance/geodesic.h"
#include "distance/sphere_rhumb.h"

namespace airdist {
namespace {

const GeographicLib::Rhumb& Wgs84Rhumb() {
  // Exact, as RhumbSolve is unless told -s.
  static const GeographicLib::Rhumb rhumb(GeographicLib::Constants::WGS84_a(),
                                          GeographicLib::Constants::WGS84_f(),
                                          true);
  return rhumb;
}

const GeographicLib::Ellipsoid& Wgs84() {
  static const GeographicLib::Ellipsoid ellipsoid(
      GeographicLib::Constants::WGS84_a(), GeographicLib::Constants::WGS84_f());
  return ellipsoid;
}

// The ends on the ellipsoid, a pole put on the other end's meridian.
struct EllipsoidEnds {
  GeoPosition from;
  GeoPosition to;
};
EllipsoidEnds EllipsoidEndsOf(const StoredPosition& origin,
                              const StoredPosition& destination) {
  EllipsoidEnds ends{origin.Position(), destination.Position()};
  if (AtPole(destination.latitude)) {
    ends.to.longitude = ends.from.longitude;
  } else if (AtPole(origin.latitude)) {
    ends.from.longitude = ends.to.longitude;
  }
  return ends;
}

LegFigures EllipsoidRhumbFigures(const StoredPosition& origin,
                                 const StoredPosition& destination) {
  LegFigures figures;
  const EllipsoidEnds ends = EllipsoidEndsOf(origin, destination);
  if (ends.from.latitude == ends.to.latitude &&
      (ends.from.longitude == ends.to.longitude ||
       std::fabs(ends.from.longitude - ends.to.longitude) == 360)) {
    return figures;
  }
  const FloatShield shield;
  double meters = 0;
  double azimuth = 0;
  Wgs84Rhumb().Inverse(ends.from.latitude, ends.from.longitude,
                       ends.to.latitude, ends.to.longitude, meters, azimuth);
  figures.arc_degrees = meters / Wgs84().QuarterMeridian() * 90;
  figures.kilometers = meters / 1000.0;
  figures.statute_miles = meters / kMetersPerStatuteMile;
  figures.nautical_miles = meters / kMetersPerNauticalMile;
  figures.initial_course = CourseFromAzimuth(azimuth);
  figures.final_course = figures.initial_course;
  return figures;
}

}  // namespace

LegFigures MeasureRhumb(Model model, const StoredPosition& origin,
                        const StoredPosition& destination,
                        const AngleConstants& angles) {
  return model == Model::kSphere
             ? SphereRhumbFigures(origin, destination, angles)
             : EllipsoidRhumbFigures(origin, destination);
}

std::vector<PathPoint> RhumbPath(Model model, const StoredPosition& origin,
                                 const StoredPosition& destination, int count,
                                 double step_kilometers,
                                 const AngleConstants& angles) {
  if (model == Model::kSphere) {
    return SphereRhumbPath(origin, destination, count, step_kilometers, angles);
  }
  const double kilometers = static_cast<double>(
      EllipsoidRhumbFigures(origin, destination).kilometers);
  const EllipsoidEnds ends = EllipsoidEndsOf(origin, destination);
  const FloatShield shield;
  double meters = 0;
  double azimuth = 0;
  Wgs84Rhumb().Inverse(ends.from.latitude, ends.from.longitude,
                       ends.to.latitude, ends.to.longitude, meters, azimuth);
  const GeographicLib::RhumbLine rhumb_line =
      Wgs84Rhumb().Line(ends.from.latitude, ends.from.longitude, azimuth);
  return PointsAlong(origin, destination, count, step_kilometers, kilometers,
                     [&](long double share, PathPoint& point) {
                       rhumb_line.Position(static_cast<double>(meters * share),
                                           point.latitude, point.longitude);
                       point.longitude =
                           static_cast<double>(LongitudeIn180(point.longitude));
                     });
}

RhumbDirect SolveRhumbDirect(Model model, const StoredPosition& origin,
                             long double course, const Length& length,
                             const AngleConstants& angles) {
  RhumbDirect direct;
  DirectSolution& solution = direct.solution;
  const long double heading = CourseIn360(course);
  solution.final_course = heading;
  const GeoPosition start = origin.Position();
  // On the sphere a length is degrees of arc, on the ellipsoid metres.
  const bool sphere = model == Model::kSphere;
  const long double arc_degrees = SphereArcDegrees(length);
  const long double meters = EllipsoidMeters(length);
  solution.arc_degrees =
      sphere ? arc_degrees : meters / Wgs84().QuarterMeridian() * 90;
  if (length.value == 0) {
    solution.reached = start;
    return direct;
  }
  // The course in radians for its cosine and sine; 90 and 270 have a
  // cosine of exactly 0, so that a parallel never reaches a pole.
  // On the sphere through the dialogue's DegreesPerRadian, as its courses.
  const long double radians =
      sphere ? heading / static_cast<long double>(angles.degrees_per_radian)
             : heading * (acosl(-1.0L) / 180);
  const long double cosine =
      heading == 90 || heading == 270 ? 0 : cosl(radians);
  const long double sine = sinl(radians);
  if (AtPole(origin.latitude)) {
    // Only down a meridian: due south from the North Pole, north from the
    // South, along the stored longitude.
    direct.north = origin.latitude > 0;
    if (heading != (direct.north ? 180 : 0)) {
      direct.outcome = RhumbDirect::Outcome::kFromPole;
      return direct;
    }
  }
  // How far the line goes before it reaches the pole it heads for.
  direct.north = cosine > 0 || (cosine == 0 && origin.latitude > 0);
  if (cosine != 0) {
    const long double to_pole =
        sphere ? ((direct.north ? 90 : -90) -
                  static_cast<long double>(start.latitude)) /
                     cosine * static_cast<long double>(kKilometersPerDegree)
               : (Wgs84().QuarterMeridian() -
                  (direct.north ? 1 : -1) *
                      Wgs84().MeridianDistance(start.latitude)) /
                     fabsl(cosine) / 1000;
    direct.pole_kilometers = to_pole;
    const long double kilometers =
        sphere ? arc_degrees * static_cast<long double>(kKilometersPerDegree)
               : meters / 1000;
    if (kilometers > to_pole) {
      direct.outcome = RhumbDirect::Outcome::kPastPole;
      return direct;
    }
  }
  if (!sphere) {
    const FloatShield shield;
    double latitude = 0;
    double longitude = 0;
    Wgs84Rhumb().Direct(start.latitude, start.longitude,
                        static_cast<double>(heading),
                        static_cast<double>(meters), latitude, longitude);
    // At a pole (the length to it exactly) the longitude stays.
    if (!std::isfinite(latitude)) latitude = direct.north ? 90 : -90;
    if (!std::isfinite(longitude) || std::fabs(latitude) == 90) {
      longitude = start.longitude;
    }
    solution.reached = {latitude,
                        static_cast<double>(LongitudeIn180(longitude))};
    return direct;
  }
  solution.reached =
      SphereRhumbReached(origin, arc_degrees, cosine, sine, angles);
  return direct;
}

double RhumbCrossingLatitude(const LonLat& from, const LonLat& to, double side,
                             Model model) {
  double step = to.longitude - from.longitude;
  if (step > 180) step -= 360;
  if (step < -180) step += 360;
  if (step == 0) return from.latitude;
  const double share = (side - from.longitude) / step;
  if (model == Model::kSphere) {
    const long double degree = acosl(-1.0L) / 180;
    const long double psi1 = SphereIsometric(from.latitude * degree);
    const long double psi2 = SphereIsometric(to.latitude * degree);
    return static_cast<double>(atanl(sinhl(psi1 + share * (psi2 - psi1))) /
                               degree);
  }
  const FloatShield shield;
  const double psi1 = Wgs84().IsometricLatitude(from.latitude);
  const double psi2 = Wgs84().IsometricLatitude(to.latitude);
  return Wgs84().InverseIsometricLatitude(psi1 + share * (psi2 - psi1));
}

}  // namespace airdist
