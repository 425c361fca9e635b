#include "distance/model.h"

#include <cmath>

#include "distance/course.h"
#include "distance/geodesic.h"

namespace airdist {

std::string_view ModelName(Model model) {
  return model == Model::kSphere ? "sphere" : "wgs84";
}

std::string_view LineName(LineKind line) {
  return line == LineKind::kGreatCircle ? "great-circle" : "rhumb";
}

LegFigures MeasureLeg(Model model, const StoredPosition& origin,
                      const StoredPosition& destination,
                      const AngleConstants& angles) {
  if (model == Model::kWgs84) {
    LegFigures figures;
    const GeodesicLeg leg =
        SolveGeodesic(origin.Position(), destination.Position());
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
                            const AngleConstants& angles,
                            ArcCosine arc_cosine) {
  // The dialogue's own computation, so the figures are its figures.
  const long double east =
      EastwardDifference(origin.longitude, destination.longitude);
  const long double sin_east = sinl(east);
  const long double cos_east = cosl(east);
  const SphereDistances distances =
      MeasureDistance(origin, destination, cos_east, angles, arc_cosine);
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

}  // namespace airdist
