#include "distance/explanation.h"

#include <cmath>

#include "distance/course.h"

namespace airdist {
namespace {

UnitComparison Compare(double per_degree, double kilometers_per_unit,
                       float arc_degrees, double ellipsoid) {
  UnitComparison unit;
  unit.per_degree = per_degree;
  unit.kilometers_per_unit = kilometers_per_unit;
  unit.radius = static_cast<long double>(per_degree) * 180 / acosl(-1);
  unit.radius_km = unit.radius * static_cast<long double>(kilometers_per_unit);
  unit.sphere = static_cast<long double>(per_degree) *
                static_cast<long double>(arc_degrees);
  unit.ellipsoid = ellipsoid;
  unit.difference = unit.sphere - static_cast<long double>(unit.ellipsoid);
  unit.percent =
      unit.ellipsoid == 0
          ? 0
          : 100 * unit.difference / static_cast<long double>(unit.ellipsoid);
  return unit;
}

}  // namespace

Explanation ExplainLeg(const StoredPosition& origin,
                       const StoredPosition& destination,
                       const AngleConstants& angles) {
  Explanation explanation;
  explanation.origin = origin;
  explanation.destination = destination;
  explanation.origin_radians = CityInRadians(origin, angles, kOriginChecks);
  explanation.destination_radians =
      CityInRadians(destination, angles, kDestinationChecks);
  explanation.arc_degrees = ArcDegrees(explanation.origin_radians,
                                       explanation.destination_radians, angles);
  explanation.ellipsoid =
      SolveGeodesic(origin.Position(), destination.Position());
  const float arc = explanation.arc_degrees;
  const GeodesicLeg& leg = explanation.ellipsoid;
  explanation.statute_miles =
      Compare(kStatuteMilesPerDegree, kMetersPerStatuteMile / 1000, arc,
              leg.statute_miles);
  explanation.nautical_miles =
      Compare(kNauticalMilesPerDegree, kMetersPerNauticalMile / 1000, arc,
              leg.nautical_miles);
  explanation.kilometers =
      Compare(kKilometersPerDegree, 1, arc, leg.kilometers);
  return explanation;
}

}  // namespace airdist
