#include "distance/model.h"

#include <cmath>

#include "distance/course.h"
#include "distance/geodesic.h"
#include "support/run_time_error.h"

namespace airdist {

std::string_view ModelName(Model model) {
  return model == Model::kSphere ? "sphere" : "wgs84";
}

LegFigures MeasureLeg(Model model, const CityRecord& origin,
                      const CityRecord& destination,
                      const AngleConstants& angles) {
  if (model == Model::kWgs84) {
    LegFigures figures;
    const GeodesicLeg leg = SolveGeodesic(origin, destination);
    figures.arc_degrees = leg.arc_degrees;
    figures.statute_miles = leg.statute_miles;
    figures.nautical_miles = leg.nautical_miles;
    figures.kilometers = leg.kilometers;
    figures.initial_course = leg.initial_course;
    figures.final_course = leg.final_course;
    return figures;
  }
  // The origin's conversions are checked first.
  const SphereCity from = PrepareSphereCity(origin, angles, kOriginChecks);
  const SphereCity to =
      PrepareSphereCity(destination, angles, kDestinationChecks);
  return MeasureSphereLeg(from, to, angles);
}

LegFigures MeasureSphereLeg(const SphereCity& origin,
                            const SphereCity& destination,
                            const AngleConstants& angles) {
  // The dialogue's own computation, so the figures are its figures.
  const long double east =
      EastwardDifference(origin.longitude, destination.longitude);
  const long double sin_east = sinl(east);
  const long double cos_east = cosl(east);
  const SphereDistances distances =
      MeasureDistance(origin, destination, cos_east, angles);
  LegFigures figures;
  figures.arc_degrees = distances.arc_degrees;
  figures.statute_miles = distances.in_units[0];
  figures.nautical_miles = distances.in_units[1];
  figures.kilometers = distances.in_units[2];
  const Courses courses =
      SphereCourses(origin, destination, sin_east, cos_east, angles);
  figures.initial_course = courses.initial_course;
  figures.final_course = courses.final_course;
  return figures;
}

namespace {

// The figures of ArcDegreesInDouble and RoundedCoursesInDouble into
// `figures`, where both decide, for two cities of NearCityOf: then no
// watched flag is raised. False, `figures` untouched, where they do not.
bool SphereLegInDouble(const SphereCity& origin, const SphereCity& destination,
                       const AngleConstants& angles, int places,
                       LegFigures& figures) {
  const std::optional<NearCity> near_origin = NearCityOf(origin);
  const std::optional<NearCity> near_destination = NearCityOf(destination);
  if (!near_origin || !near_destination) return false;
  const long double east =
      EastwardDifference(origin.longitude, destination.longitude);
  // The extended difference of two singles is nearly always a double as
  // well; where it is not, sin and cos would be of another angle.
  const auto near_east = static_cast<double>(east);
  if (static_cast<long double>(near_east) != east) return false;
  const double sin_east = std::sin(near_east);
  const double cos_east = std::cos(near_east);
  const std::optional<float> arc =
      ArcDegreesInDouble(*near_origin, *near_destination, cos_east, angles);
  if (!arc) return false;
  const std::optional<CourseUnits> courses = RoundedCoursesInDouble(
      origin, destination, *near_origin, *near_destination, sin_east, cos_east,
      angles, places);
  if (!courses) return false;
  figures.arc_degrees = *arc;
  figures.statute_miles = DistanceInUnit(kDistanceUnits[0], *arc);
  figures.nautical_miles = DistanceInUnit(kDistanceUnits[1], *arc);
  figures.kilometers = DistanceInUnit(kDistanceUnits[2], *arc);
  figures.initial_course = CourseOfUnits(courses->initial_course, places);
  figures.final_course = CourseOfUnits(courses->final_course, places);
  return true;
}

}  // namespace

void MeasureSphereLegRounded(const SphereCity& origin,
                             const SphereCity& destination,
                             const AngleConstants& angles, int places,
                             LegFigures& figures) {
  if (!ArithmeticFaultRaised()) {
    if (SphereLegInDouble(origin, destination, angles, places, figures)) return;
    // What the attempt raised (widening a city NearCityOf refuses, say):
    // the extended path raises its own, at its statements.
    ClearFloatingFlags();
  }
  figures = MeasureSphereLeg(origin, destination, angles);
  RoundCourses(places, figures);
}

void RoundCourses(int places, LegFigures& figures) {
  figures.initial_course = RoundCourse(figures.initial_course, places);
  figures.final_course = RoundCourse(figures.final_course, places);
}

}  // namespace airdist
