// The second distance model: the geodesic on the WGS84 ellipsoid between
// two table cities, solved by GeographicLib. The dialogue never calls it;
// the library's only state (its WGS84 ellipsoid) is made on first use.
#ifndef AIRDIST_DISTANCE_GEODESIC_H_
#define AIRDIST_DISTANCE_GEODESIC_H_

#include "cities/city_table.h"

namespace airdist {

inline constexpr double kMetersPerStatuteMile = 1609.344;
inline constexpr double kMetersPerNauticalMile = 1852.0;

// A forward azimuth of -180 to 180 degrees as a course from 0 up to, not
// including, 360 (-0 and -180 become 0 and 180).
double CourseFromAzimuth(double azimuth);

// One leg on the ellipsoid. Courses are degrees true, 0 <= course < 360:
// the initial one at the origin, the final one the direction of travel on
// arrival (the forward azimuth at the destination, not the way back).
struct GeodesicLeg {
  double meters = 0;
  double kilometers = 0;
  double statute_miles = 0;
  double nautical_miles = 0;
  double arc_degrees = 0;  // the arc on the auxiliary sphere
  double initial_course = 0;
  double final_course = 0;
};

// The shortest geodesic from `origin` to `destination`, two positions
// (a stored one's is StoredPosition::Position, its singles widened). Two at the
// same position give a leg of zero with both courses 0. For a pole, the
// course is taken as along the meridian of the given longitude, and
// for the antipodes the library picks one of the equal routes. Leaves the
// floating-point status flags as it found them, so that the dialogue's
// fault checks never see the library's internal arithmetic.
GeodesicLeg SolveGeodesic(const GeoPosition& origin,
                          const GeoPosition& destination);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_GEODESIC_H_
