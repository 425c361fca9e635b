#include "distance/model.h"

#include "distance/course.h"
#include "distance/geodesic.h"

namespace airdist {

std::string_view ModelName(Model model) {
  return model == Model::kSphere ? "sphere" : "wgs84";
}

LegFigures MeasureLeg(Model model, const CityRecord& origin,
                      const CityRecord& destination,
                      const AngleConstants& angles) {
  LegFigures figures;
  if (model == Model::kWgs84) {
    const GeodesicLeg leg = SolveGeodesic(origin, destination);
    figures.arc_degrees = leg.arc_degrees;
    figures.statute_miles = leg.statute_miles;
    figures.nautical_miles = leg.nautical_miles;
    figures.kilometers = leg.kilometers;
    figures.initial_course = leg.initial_course;
    figures.final_course = leg.final_course;
    return figures;
  }
  const ChosenCity from = CityInRadians(origin, angles, kOriginChecks);
  const ChosenCity to = CityInRadians(destination, angles, kDestinationChecks);
  // The dialogue's own computation, so the figures are its figures.
  const SphereDistances distances = MeasureDistance(from, to, angles);
  figures.arc_degrees = distances.arc_degrees;
  figures.statute_miles = distances.in_units[0];
  figures.nautical_miles = distances.in_units[1];
  figures.kilometers = distances.in_units[2];
  const Courses courses = SphereCourses(from, to, angles);
  figures.initial_course = courses.initial_course;
  figures.final_course = courses.final_course;
  return figures;
}

}  // namespace airdist
