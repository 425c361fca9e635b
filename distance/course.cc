#include "distance/course.h"

#include <cmath>

namespace airdist {
namespace {

// atan2(y, x) in degrees true, 0 <= course < 360; 0 where undefined.
long double CourseOf(long double y, long double x,
                     const AngleConstants& angles) {
  if (y == 0 && x == 0) return 0;
  long double course =
      static_cast<long double>(angles.degrees_per_radian) * atan2l(y, x);
  if (course < 0) course += 360;
  // A tiny negative angle rounds up to 360 itself.
  if (course >= 360) course = 0;
  return course + 0.0L;  // -0 becomes +0
}

}  // namespace

Courses SphereCourses(const ChosenCity& origin, const ChosenCity& destination,
                      const AngleConstants& angles) {
  if (origin.latitude == destination.latitude &&
      origin.longitude == destination.longitude) {
    return {};
  }
  const long double lat1 = origin.latitude;
  const long double lat2 = destination.latitude;
  // The longitudes count west positive, so the eastward difference from
  // origin to destination is the origin's minus the destination's.
  const long double east = static_cast<long double>(origin.longitude) -
                           static_cast<long double>(destination.longitude);
  const long double sin_east = sinl(east);
  const long double cos_east = cosl(east);
  const long double sin1 = sinl(lat1);
  const long double cos1 = cosl(lat1);
  const long double sin2 = sinl(lat2);
  const long double cos2 = cosl(lat2);
  Courses courses;
  courses.initial_course =
      CourseOf(sin_east * cos2, cos1 * sin2 - sin1 * cos2 * cos_east, angles);
  // The course on arrival is the way back from the destination, reversed.
  courses.final_course =
      CourseOf(sin_east * cos1, sin2 * cos1 * cos_east - cos2 * sin1, angles);
  return courses;
}

long double RoundCourseToTenth(long double course) {
  const long double rounded = nearbyintl(course * 10) / 10;
  return rounded >= 360 ? 0 : rounded;
}

}  // namespace airdist
