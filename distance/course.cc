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
  courses.initial_course =
      CourseOf(sin_east * cos2, cos1 * sin2 - sin1 * cos2 * cos_east, angles);
  // The course on arrival is the way back from the destination, reversed.
  courses.final_course =
      CourseOf(sin_east * cos1, sin2 * cos1 * cos_east - cos2 * sin1, angles);
  return courses;
}

Courses SphereCourses(const ChosenCity& origin, const ChosenCity& destination,
                      const AngleConstants& angles) {
  // The longitudes count west positive, so the eastward difference from
  // origin to destination is the origin's minus the destination's.
  const long double east =
      EastwardDifference(origin.longitude, destination.longitude);
  return SphereCourses(PrepareSphereCity(origin),
                       PrepareSphereCity(destination), sinl(east), cosl(east),
                       angles);
}

long double RoundCourseToTenth(long double course) {
  return RoundCourse(course, 1);
}

long double RoundCourse(long double course, int places) {
  // Powers of ten to 10^9 are exact in long double, so course * scale is
  // rounded once, as the tenth's course * 10 always was.
  static constexpr long double kScales[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L,
                                            1e5L, 1e6L, 1e7L, 1e8L, 1e9L};
  const long double scale = kScales[places];
  // rintl rounds as nearbyintl does, in the one rounding mode the program
  // runs in, without saving and restoring the floating-point environment.
  const long double rounded = rintl(course * scale) / scale;
  return rounded >= 360 ? 0 : rounded;
}

}  // namespace airdist
