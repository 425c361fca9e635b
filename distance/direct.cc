#include "distance/direct.h"

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <cstddef>

#include "distance/float_shield.h"
#include "distance/geodesic.h"

namespace airdist {

size_t UnitIndex(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::kStatuteMiles:
      return 0;
    case LengthUnit::kNauticalMiles:
      return 1;
    case LengthUnit::kKilometers:
      break;
  }
  return 2;
}

long double CourseIn360(long double degrees) {
  long double course = fmodl(degrees, 360.0L);
  if (course < 0) course += 360;
  // A tiny negative angle rounds up to 360 itself.
  if (course >= 360) course = 0;
  return course + 0.0L;
}

long double LongitudeIn180(long double degrees) {
  long double longitude = fmodl(degrees, 360.0L);
  if (longitude > 180) longitude -= 360;
  if (longitude <= -180) longitude += 360;
  return longitude + 0.0L;
}

long double SphereArcDegrees(const Length& length) {
  return length.value / static_cast<long double>(
                            kDistanceUnits[UnitIndex(length.unit)].per_degree);
}

long double EllipsoidMeters(const Length& length) {
  switch (length.unit) {
    case LengthUnit::kStatuteMiles:
      return length.value * static_cast<long double>(kMetersPerStatuteMile);
    case LengthUnit::kNauticalMiles:
      return length.value * static_cast<long double>(kMetersPerNauticalMile);
    case LengthUnit::kKilometers:
      break;
  }
  return length.value * 1000;
}

DirectSolution SolveSphereDirect(const StoredPosition& origin,
                                 long double course, const Length& length,
                                 const AngleConstants& angles) {
  DirectSolution solution;
  solution.arc_degrees = SphereArcDegrees(length);
  if (solution.arc_degrees == 0) {
    solution.reached = origin.Position();
    solution.final_course = CourseIn360(course);
    return solution;
  }
  const RadianPosition from = CityInRadians(origin, angles, kOriginChecks);
  const long double per_radian = angles.degrees_per_radian;
  const long double arc = solution.arc_degrees / per_radian;
  const long double heading = course / per_radian;
  const long double lat1 = from.latitude;
  const long double sin1 = sinl(lat1);
  const long double cos1 = cosl(lat1);
  const long double sin_arc = sinl(arc);
  const long double cos_arc = cosl(arc);
  const long double sin_heading = sinl(heading);
  const long double cos_heading = cosl(heading);
  // The place reached in the frame whose x runs to the origin's meridian on
  // the equator, z to the North Pole, y to the east.
  const long double x = cos1 * cos_arc - sin1 * sin_arc * cos_heading;
  const long double y = sin_heading * sin_arc;
  const long double z = sin1 * cos_arc + cos1 * sin_arc * cos_heading;
  // The latitude by its sine and cosine together keeps its digits near
  // the poles, where an arcsine loses them.
  const long double lat2 = atan2l(z, hypotl(x, y));
  // The eastward change of longitude; the stored longitude counts west
  // positive.
  const long double west2 =
      static_cast<long double>(from.longitude) - atan2l(y, x);
  solution.reached.latitude = static_cast<double>(lat2 * per_radian);
  solution.reached.longitude =
      static_cast<double>(LongitudeIn180(-west2 * per_radian));
  // The direction of travel on arrival: north and east components there.
  const long double arrive_east = sin_heading * cos1;
  const long double arrive_north =
      cos_heading * cos_arc * cos1 - sin1 * sin_arc;
  solution.final_course =
      arrive_east == 0 && arrive_north == 0
          ? 0
          : CourseIn360(per_radian * atan2l(arrive_east, arrive_north));
  return solution;
}

DirectSolution SolveGeodesicDirect(const StoredPosition& origin,
                                   long double course, const Length& length) {
  const GeoPosition from = origin.Position();
  DirectSolution solution;
  const FloatShield shield;
  double latitude = 0;
  double longitude = 0;
  double azimuth = 0;
  solution.arc_degrees = GeographicLib::Geodesic::WGS84().Direct(
      from.latitude, from.longitude, static_cast<double>(course),
      static_cast<double>(EllipsoidMeters(length)), latitude, longitude,
      azimuth);
  solution.reached = {latitude, static_cast<double>(LongitudeIn180(longitude))};
  solution.final_course = CourseIn360(azimuth);
  return solution;
}

DirectSolution SolveDirect(Model model, const StoredPosition& origin,
                           long double course, const Length& length,
                           const AngleConstants& angles) {
  return model == Model::kSphere
             ? SolveSphereDirect(origin, course, length, angles)
             : SolveGeodesicDirect(origin, course, length);
}

}  // namespace airdist
