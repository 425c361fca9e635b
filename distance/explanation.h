// How a distance was reached, for the user who wonders why two tools
// disagree: every intermediate value of the dialogue's sphere, the radius
// of the Earth each of its factors implies, and the ellipsoid's figures
// beside them. Values only; the wording and layout are the caller's.
#ifndef AIRDIST_DISTANCE_EXPLANATION_H_
#define AIRDIST_DISTANCE_EXPLANATION_H_

#include "cities/city_table.h"
#include "distance/geodesic.h"
#include "distance/sphere.h"

namespace airdist {

// One unit of length on both models.
struct UnitComparison {
  double per_degree = 0;  // the sphere's factor, units per degree
  double kilometers_per_unit = 0;
  long double radius = 0;      // per_degree x 180 / pi, in the unit
  long double radius_km = 0;   // the same radius in kilometres
  long double sphere = 0;      // per_degree x the arc, unrounded
  double ellipsoid = 0;        // the geodesic's length in the unit
  long double difference = 0;  // sphere - ellipsoid, in the unit
  long double percent = 0;     // of the ellipsoid's; 0 for a zero leg
};

struct Explanation {
  // The stored degrees, north and west positive, as the table holds them.
  StoredPosition origin;
  StoredPosition destination;
  // The dialogue's single-precision radians of both (ToRadians).
  RadianPosition origin_radians;
  RadianPosition destination_radians;
  float arc_degrees = 0;  // the dialogue's central angle
  UnitComparison statute_miles;
  UnitComparison nautical_miles;
  UnitComparison kilometers;
  GeodesicLeg ellipsoid;
};

Explanation ExplainLeg(const StoredPosition& origin,
                       const StoredPosition& destination,
                       const AngleConstants& angles);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_EXPLANATION_H_
