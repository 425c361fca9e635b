// What a leg's figures are once printed with a count of decimals: the
// courses rounded to the places a writer prints (what would print as 360
// is 0), and the sphere's leg measured to just those printed figures.
// distance/ measures; this says what printing at N places decides.
#ifndef AIRDIST_FORMATS_PRINTED_LEG_H_
#define AIRDIST_FORMATS_PRINTED_LEG_H_

#include <cstdint>
#include <optional>

#include "distance/model.h"
#include "distance/sphere.h"

namespace airdist {

// A course rounded to a tenth of a degree for printing with one decimal,
// halves to even: what would print as 360.0 becomes 0.
long double RoundCourseToTenth(long double course);

// The same for `places` decimals (0 to 9): what would print as 360 with
// them (360, 360.000) becomes 0. RoundCourse(c, 1) is RoundCourseToTenth(c).
long double RoundCourse(long double course, int places);

// For 0 to 9 places: 10^places, and a full circle of 360 degrees in units
// of 10^-places (a course that reaches it is 0).
inline constexpr double kCoursePlaceScales[] = {1e0, 1e1, 1e2, 1e3, 1e4,
                                                1e5, 1e6, 1e7, 1e8, 1e9};
inline constexpr uint64_t kFullCircleUnits[] = {
    360,      3600,      36000,      360000,      3600000,
    36000000, 360000000, 3600000000, 36000000000, 360000000000};

// Both courses of a leg rounded to `places` decimals, as whole numbers of
// 10^-places: RoundCourse(c, places) x 10^places.
struct CourseUnits {
  uint64_t initial_course = 0;
  uint64_t final_course = 0;
};

// RoundCourse(c, places) from its CourseUnits: the same long double.
long double CourseOfUnits(uint64_t units, int places);

// The margins of RoundedCourseInDouble (support/rounding_margin.h). Its
// radians lie within per_length / r + radians of the extended ones, r
// being the terms' length; its course scaled to the places within
// DegreesPerRadian x 10^places times that, plus `relative` of itself, of
// the extended one. The budget: each term within 2^-49 of the extended
// one turns the direction by at most asin(sqrt(2) 2^-49 / r), under
// 2^-48.4 / r for the r of 2^-40 or more it takes; atan2 within an ulp
// adds 2^-51 (its radians below 4), atan2l a few 2^-64. The product with
// DegreesPerRadian, the 360 added to a negative angle and the product
// with the scale each add 2^-53 of the course, the extended ones a few
// 2^-64, the ends' rounding 2^-53 and HalfUp's 2^-52: 6 x 2^-53 of
// itself, under 2^-50.
struct CourseMargins {
  double per_length = 0;
  double radians = 0;
  double relative = 0;
};
inline constexpr CourseMargins kCourseMargins = {0x1p-48, 0x1p-50, 0x1p-50};

// RoundCourse(CourseReference(y', x'), places) x 10^places, 0 to 9
// places, from double terms y and x each within 2^-49 of the extended
// terms y' and x', where the double arctangent decides it by `margins`:
// its angle, widened by the error, has one sign, and its course, scaled
// and widened, rounds to one whole number. None where it does not, or
// the terms are too short (both below 2^-40). The margins are a parameter
// for the tests.
std::optional<uint64_t> RoundedCourseInDouble(
    double y, double x, const AngleConstants& angles, int places,
    const CourseMargins& margins = kCourseMargins);

// The CourseUnits of both courses SphereCourses gives for two prepared
// cities, from their NearCity and a sine and cosine of their
// EastwardDifference each within 2^-52 of sinl's and cosl's (the double
// sin and cos of it, say), where RoundedCourseInDouble decides both (its
// terms in double lie within 2^-49 of SphereCourses' terms). None where
// it does not.
std::optional<CourseUnits> RoundedCoursesInDouble(
    const SphereCity& origin, const SphereCity& destination,
    const NearCity& near_origin, const NearCity& near_destination,
    double sin_east, double cos_east, const AngleConstants& angles, int places);

// What the double paths decide of a sphere leg printed at `places`: the
// arc as ArcDegrees stores it, and both courses' CourseUnits.
struct SphereLegUnits {
  float arc_degrees = 0;
  CourseUnits courses;
};

// For two prepared cities, where ArcDegreesInDouble and
// RoundedCoursesInDouble both decide (both cities NearCityOf's, their
// EastwardDifference a double): then no watched flag is raised. None
// where they do not; what the attempt raised is the caller's to clear.
std::optional<SphereLegUnits> SphereLegUnitsInDouble(
    const SphereCity& origin, const SphereCity& destination,
    const AngleConstants& angles, int places);
// The same for cities whose NearCityOf are given, kept from leg to leg.
std::optional<SphereLegUnits> SphereLegUnitsInDouble(
    const SphereCity& origin, const SphereCity& destination,
    const NearCity& near_origin, const NearCity& near_destination,
    const AngleConstants& angles, int places);

// A leg's figures with both courses through RoundCourse(course, places),
// places 0 to 9: the figures that print the same at those places as the
// measured ones. The arc and the distances are as measured, unrounded.
struct RoundedLegFigures {
  LegFigures figures;
  int course_places = 0;
};

// `figures` with both courses through RoundCourse(course, places).
RoundedLegFigures RoundCourses(const LegFigures& figures, int places);

// MeasureSphereLeg rounded by RoundCourses: the same figures, bit for bit,
// and the same error raised at the same statement. Where they decide the
// figures, the double paths of ArcDegreesInDouble and
// RoundedCoursesInDouble give them; every other leg (and every leg after a
// fault left pending, and every city NearCityOf refuses) is measured by
// MeasureSphereLeg itself.
RoundedLegFigures MeasureSphereLegRounded(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const AngleConstants& angles,
                                          int places);

// The same figures written into `figures`, as a leg holds them, sparing
// the copy of a returned value.
void MeasureSphereLegRounded(const SphereCity& origin,
                             const SphereCity& destination,
                             const AngleConstants& angles, int places,
                             LegFigures& figures);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_PRINTED_LEG_H_
