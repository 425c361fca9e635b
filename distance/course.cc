#include "distance/course.h"

#include <cmath>

namespace airdist {

long double CourseReference(long double y, long double x,
                            const AngleConstants& angles) {
  if (y == 0 && x == 0) return 0;
  long double course =
      static_cast<long double>(angles.degrees_per_radian) * atan2l(y, x);
  if (course < 0) course += 360;
  // A tiny negative angle rounds up to 360 itself.
  if (course >= 360) course = 0;
  return course + 0.0L;  // -0 becomes +0
}

Courses SphereCourses(const SphereCity& origin, const SphereCity& destination,
                      long double sin_east, long double cos_east,
                      const AngleConstants& angles) {
  if (origin.latitude == destination.latitude &&
      origin.longitude == destination.longitude) {
    return {};
  }
  const long double sin1 = origin.sin_latitude;
  const long double cos1 = origin.cos_latitude;
  const long double sin2 = destination.sin_latitude;
  const long double cos2 = destination.cos_latitude;
  Courses courses;
  courses.initial_course = CourseReference(
      sin_east * cos2, cos1 * sin2 - sin1 * cos2 * cos_east, angles);
  // The course on arrival is the way back from the destination, reversed.
  courses.final_course = CourseReference(
      sin_east * cos1, sin2 * cos1 * cos_east - cos2 * sin1, angles);
  return courses;
}

Courses SphereCourses(const RadianPosition& origin,
                      const RadianPosition& destination,
                      const AngleConstants& angles) {
  // The longitudes count west positive, so the eastward difference from
  // origin to destination is the origin's minus the destination's.
  const long double east =
      EastwardDifference(origin.longitude, destination.longitude);
  return SphereCourses(PrepareSphereCity(origin),
                       PrepareSphereCity(destination), sinl(east), cosl(east),
                       angles);
}

}  // namespace airdist
