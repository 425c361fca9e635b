#include "formats/printed_leg.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "distance/course.h"
#include "support/rounding_margin.h"
#include "support/run_time_error.h"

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

// RoundedCoursesInDouble, inlined into SphereLegUnitsInDouble: a batch's
// every leg comes here.
[[gnu::always_inline]] inline std::optional<CourseUnits> CoursesInDouble(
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

// The figures of SphereLegUnitsInDouble into `figures`, where it decides:
// then no watched flag is raised. False, `figures` untouched, where it
// does not. Most legs of a batch end here, sparing them the extended sine,
// cosine and arctangent.
bool SphereLegInDouble(const SphereCity& origin, const SphereCity& destination,
                       const AngleConstants& angles, int places,
                       LegFigures& figures) {
  const std::optional<SphereLegUnits> units =
      SphereLegUnitsInDouble(origin, destination, angles, places);
  if (!units) return false;
  const float arc = units->arc_degrees;
  figures.arc_degrees = arc;
  figures.statute_miles = DistanceInUnit(kDistanceUnits[0], arc);
  figures.nautical_miles = DistanceInUnit(kDistanceUnits[1], arc);
  figures.kilometers = DistanceInUnit(kDistanceUnits[2], arc);
  figures.initial_course = CourseOfUnits(units->courses.initial_course, places);
  figures.final_course = CourseOfUnits(units->courses.final_course, places);
  return true;
}

}  // namespace

std::optional<SphereLegUnits> SphereLegUnitsInDouble(
    const SphereCity& origin, const SphereCity& destination,
    const AngleConstants& angles, int places) {
  const std::optional<NearCity> near_origin = NearCityOf(origin);
  const std::optional<NearCity> near_destination = NearCityOf(destination);
  if (!near_origin || !near_destination) return std::nullopt;
  return SphereLegUnitsInDouble(origin, destination, *near_origin,
                                *near_destination, angles, places);
}

std::optional<SphereLegUnits> SphereLegUnitsInDouble(
    const SphereCity& origin, const SphereCity& destination,
    const NearCity& near_origin, const NearCity& near_destination,
    const AngleConstants& angles, int places) {
  // EastwardDifference where the difference of the two singles is a
  // double, found in double: its error by TwoSum is then 0, and the
  // extended difference is the same exact number. Where it is not (nearly
  // never), sin and cos would be of another angle.
  const auto west = static_cast<double>(origin.longitude);
  const auto minus_east = -static_cast<double>(destination.longitude);
  const double near_east = west + minus_east;
  const double back = near_east - west;
  const double error = (west - (near_east - back)) + (minus_east - back);
  if (error != 0 || !std::isfinite(near_east)) return std::nullopt;
  const double sin_east = std::sin(near_east);
  const double cos_east = std::cos(near_east);
  const std::optional<float> arc =
      ArcDegreesInDouble(near_origin, near_destination, cos_east, angles);
  if (!arc) return std::nullopt;
  const std::optional<CourseUnits> courses =
      CoursesInDouble(origin, destination, near_origin, near_destination,
                      sin_east, cos_east, angles, places);
  if (!courses) return std::nullopt;
  return SphereLegUnits{*arc, *courses};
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

long double CourseOfUnits(uint64_t units, int places) {
  return static_cast<long double>(units) / kCourseScales[places];
}

std::optional<uint64_t> RoundedCourseInDouble(double y, double x,
                                              const AngleConstants& angles,
                                              int places,
                                              const CourseMargins& margins) {
  return RoundedCourseOf(y, x, angles, places, margins);
}

std::optional<CourseUnits> RoundedCoursesInDouble(
    const SphereCity& origin, const SphereCity& destination,
    const NearCity& near_origin, const NearCity& near_destination,
    double sin_east, double cos_east, const AngleConstants& angles,
    int places) {
  return CoursesInDouble(origin, destination, near_origin, near_destination,
                         sin_east, cos_east, angles, places);
}

RoundedLegFigures RoundCourses(const LegFigures& figures, int places) {
  RoundedLegFigures rounded{figures, places};
  rounded.figures.initial_course = RoundCourse(figures.initial_course, places);
  rounded.figures.final_course = RoundCourse(figures.final_course, places);
  return rounded;
}

void MeasureSphereLegRounded(const SphereCity& origin,
                             const SphereCity& destination,
                             const AngleConstants& angles, int places,
                             LegFigures& figures) {
  // The double path writes straight into the caller's figures: copied
  // whole just after their long doubles were stored, the figures would
  // wait on those stores.
  if (!ArithmeticFaultRaised()) {
    if (SphereLegInDouble(origin, destination, angles, places, figures)) {
      return;
    }
    // What the attempt raised (widening a city NearCityOf refuses, say):
    // the extended path raises its own, at its statements.
    ClearFloatingFlags();
  }
  figures = RoundCourses(MeasureSphereLeg(origin, destination, angles), places)
                .figures;
}

RoundedLegFigures MeasureSphereLegRounded(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const AngleConstants& angles,
                                          int places) {
  RoundedLegFigures rounded{{}, places};
  MeasureSphereLegRounded(origin, destination, angles, places, rounded.figures);
  return rounded;
}

}  // namespace airdist
