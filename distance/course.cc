#include "distance/course.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "support/rounding_margin.h"

namespace airdist {
namespace {

// The powers of ten RoundCourse scales by, exact in long double.
constexpr long double kCourseScales[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L,
                                         1e5L, 1e6L, 1e7L, 1e8L, 1e9L};

// RoundedCourseInDouble, inlined into RoundedCoursesInDouble with the
// shipped margins as constants. Each step follows the extended one
// monotonically once the angle's sign is settled, so the two ends of the
// widened course bound the extended course; the arcsine of the budget is
// within 2^-8 of its argument for terms of length 2^-40 or more.
[[gnu::always_inline]] inline std::optional<uint64_t> RoundedCourseOf(
    double y, double x, const AngleConstants& angles, int places,
    const CourseMargins& margins) {
  // Not fmax, a call; a NaN fails the test below either way.
  const double larger =
      std::fabs(y) > std::fabs(x) ? std::fabs(y) : std::fabs(x);
  if (!(larger >= 0x1p-40)) return std::nullopt;
  const double radians = std::atan2(y, x);
  const double error = margins.per_length / larger + margins.radians;
  if (!(radians - error > 0 || radians + error < 0)) return std::nullopt;
  const auto degrees_per_radian =
      static_cast<double>(angles.degrees_per_radian);
  double course = degrees_per_radian * radians;
  if (radians < 0) course += 360;
  const double scale = kCoursePlaceScales[places];
  const double scaled = course * scale;
  const double margin =
      degrees_per_radian * scale * error + scaled * margins.relative;
  uint64_t units;
  if (!RoundedAlike(scaled, margin, HalfUp, units)) return std::nullopt;
  // What would print as 360 is 0, as RoundCourse has it.
  return units >= kFullCircleUnits[places] ? 0 : units;
}

}  // namespace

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

std::optional<uint64_t> RoundedCourseInDouble(double y, double x,
                                              const AngleConstants& angles,
                                              int places,
                                              const CourseMargins& margins) {
  return RoundedCourseOf(y, x, angles, places, margins);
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

long double CourseOfUnits(uint64_t units, int places) {
  return static_cast<long double>(units) / kCourseScales[places];
}

std::optional<CourseUnits> RoundedCoursesInDouble(
    const SphereCity& origin, const SphereCity& destination,
    const NearCity& near_origin, const NearCity& near_destination,
    double sin_east, double cos_east, const AngleConstants& angles,
    int places) {
  if (origin.latitude == destination.latitude &&
      origin.longitude == destination.longitude) {
    return CourseUnits{};
  }
  // SphereCourses' terms in double: each input within 2^-52 of the
  // extended one, each product and difference rounded once more, so the
  // terms are within 2^-49 of the extended terms.
  const double sin1 = near_origin.sin_latitude;
  const double cos1 = near_origin.cos_latitude;
  const double sin2 = near_destination.sin_latitude;
  const double cos2 = near_destination.cos_latitude;
  const std::optional<uint64_t> initial =
      RoundedCourseOf(sin_east * cos2, cos1 * sin2 - sin1 * cos2 * cos_east,
                      angles, places, kCourseMargins);
  if (!initial) return std::nullopt;
  const std::optional<uint64_t> final_course =
      RoundedCourseOf(sin_east * cos1, sin2 * cos1 * cos_east - cos2 * sin1,
                      angles, places, kCourseMargins);
  if (!final_course) return std::nullopt;
  return CourseUnits{*initial, *final_course};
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
