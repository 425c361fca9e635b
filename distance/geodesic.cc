#include "distance/geodesic.h"

#include <GeographicLib/Geodesic.hpp>

#include "distance/float_shield.h"

namespace airdist {

double CourseFromAzimuth(double azimuth) {
  double course = azimuth < 0 ? azimuth + 360.0 : azimuth;
  // A tiny negative azimuth rounds up to 360 itself.
  if (course >= 360.0) course = 0;
  return course + 0.0;  // -0 becomes +0
}

GeodesicLeg SolveGeodesic(const GeoPosition& from, const GeoPosition& to) {
  GeodesicLeg leg;
  if (from.latitude == to.latitude && from.longitude == to.longitude) {
    return leg;
  }
  const FloatShield shield;
  double azimuth1 = 0;
  double azimuth2 = 0;
  leg.arc_degrees = GeographicLib::Geodesic::WGS84().Inverse(
      from.latitude, from.longitude, to.latitude, to.longitude, leg.meters,
      azimuth1, azimuth2);
  leg.kilometers = leg.meters / 1000.0;
  leg.statute_miles = leg.meters / kMetersPerStatuteMile;
  leg.nautical_miles = leg.meters / kMetersPerNauticalMile;
  leg.initial_course = CourseFromAzimuth(azimuth1);
  leg.final_course = CourseFromAzimuth(azimuth2);
  return leg;
}

}  // namespace airdist
