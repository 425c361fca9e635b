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

// The powers of ten RoundCourse scales by, exact in long double.
constexpr long double kCourseScales[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L,
                                         1e5L, 1e6L, 1e7L, 1e8L, 1e9L};

// rintl(course * scale) of CourseOf's course for an arctangent of
// `radians`, or -1 where that course would reach 360.
long double ScaledCourse(long double radians, long double scale,
                         const AngleConstants& angles) {
  long double course =
      static_cast<long double>(angles.degrees_per_radian) * radians;
  if (course < 0) course += 360;
  if (course >= 360) return -1;
  return rintl(course * scale);
}

// CourseOf(y, x) through RoundCourse for the y and x of double arithmetic,
// each within 2^-49 of the extended ones: they are off from them by at
// most sqrt(2) 2^-49 together, which turns the direction by at most
// (pi / 2) sqrt(2) 2^-49 / r <= 2^-47.5 / r radians, r being their length
// (at least the larger of the two, and far above the error); the two
// arctangents add 2^-51 and a few units of the extended significand. The
// steps after the arctangent are monotonic where its sign is one.
std::optional<long double> RoundedCourseNear(double y, double x,
                                             const AngleConstants& angles,
                                             int places) {
  const double larger = std::fmax(std::fabs(y), std::fabs(x));
  if (!(larger >= 0x1p-40)) return std::nullopt;
  const long double radians = std::atan2(y, x);
  const long double error = 0x1p-46L / larger + 0x1p-50L;
  const long double low = radians - error;
  const long double high = radians + error;
  if (!(low > 0 || high < 0)) return std::nullopt;
  const long double scale = kCourseScales[places];
  const long double scaled = ScaledCourse(low, scale, angles);
  if (scaled < 0 || scaled != ScaledCourse(high, scale, angles)) {
    return std::nullopt;
  }
  const long double rounded = scaled / scale;
  return rounded >= 360 ? 0 : rounded;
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

std::optional<Courses> RoundedCoursesNear(const SphereCity& origin,
                                          const SphereCity& destination,
                                          double sin_east, double cos_east,
                                          const AngleConstants& angles,
                                          int places) {
  if (origin.latitude == destination.latitude &&
      origin.longitude == destination.longitude) {
    return Courses{};
  }
  // SphereCourses' terms in double: each input within 2^-52 of the
  // extended one, each product and difference rounded once more, so the
  // terms are within 2^-49 of the extended terms.
  const auto sin1 = static_cast<double>(origin.sin_latitude);
  const auto cos1 = static_cast<double>(origin.cos_latitude);
  const auto sin2 = static_cast<double>(destination.sin_latitude);
  const auto cos2 = static_cast<double>(destination.cos_latitude);
  const std::optional<long double> initial = RoundedCourseNear(
      sin_east * cos2, cos1 * sin2 - sin1 * cos2 * cos_east, angles, places);
  if (!initial) return std::nullopt;
  const std::optional<long double> final_course = RoundedCourseNear(
      sin_east * cos1, sin2 * cos1 * cos_east - cos2 * sin1, angles, places);
  if (!final_course) return std::nullopt;
  return Courses{*initial, *final_course};
}

long double RoundCourseToTenth(long double course) {
  return RoundCourse(course, 1);
}

long double RoundCourse(long double course, int places) {
  // Powers of ten to 10^9 are exact in long double, so course * scale is
  // rounded once, as the tenth's course * 10 always was.
  const long double scale = kCourseScales[places];
  // rintl rounds as nearbyintl does, in the one rounding mode the program
  // runs in, without saving and restoring the floating-point environment.
  const long double rounded = rintl(course * scale) / scale;
  return rounded >= 360 ? 0 : rounded;
}

}  // namespace airdist
