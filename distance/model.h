// The two distance models, and one leg measured on either as the figures
// (the numbers) every output format prints: the arc, the three distances
// and the two courses.
#ifndef AIRDIST_DISTANCE_MODEL_H_
#define AIRDIST_DISTANCE_MODEL_H_

#include <string_view>

#include "cities/city_table.h"
#include "distance/sphere.h"

namespace airdist {

// The dialogue's sphere, or the WGS84 ellipsoid.
enum class Model { kSphere, kWgs84 };

// "sphere" or "wgs84".
std::string_view ModelName(Model model);

// The line measured between two places: the great circle (on the
// ellipsoid the geodesic), the shortest; or the rhumb line (rhumb.h), of
// one constant course.
enum class LineKind { kGreatCircle, kRhumb };

// "great-circle" or "rhumb".
std::string_view LineName(LineKind line);

// Unrounded numbers. On the sphere: the dialogue's arc and its distances, to
// the last bit as the dialogue computes them (a factor per degree times the
// single-precision arc, in extended precision), and the sphere's courses.
// On the ellipsoid: the geodesic's arc on the auxiliary sphere, its length
// and azimuths. Courses are degrees true, 0 <= course < 360.
struct LegFigures {
  long double arc_degrees = 0;
  long double statute_miles = 0;
  long double nautical_miles = 0;
  long double kilometers = 0;
  long double initial_course = 0;
  long double final_course = 0;
};

LegFigures MeasureLeg(Model model, const StoredPosition& origin,
                      const StoredPosition& destination,
                      const AngleConstants& angles);

// MeasureLeg on the sphere from two prepared cities (PrepareSphereCity with
// kOriginChecks and kDestinationChecks): the same figures, bit for bit,
// with either `arc_cosine`.
LegFigures MeasureSphereLeg(const SphereCity& origin,
                            const SphereCity& destination,
                            const AngleConstants& angles,
                            ArcCosine arc_cosine = ArcCosine::kDoubleFirst);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_MODEL_H_
