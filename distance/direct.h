// The direct problem: from a place, a course and a distance, the place
// reached and the course on arrival, on either model. The inverse is
// MeasureLeg (model.h); the two are built to agree with each other.
#ifndef AIRDIST_DISTANCE_DIRECT_H_
#define AIRDIST_DISTANCE_DIRECT_H_

#include <cstddef>

#include "cities/city_table.h"
#include "distance/model.h"
#include "distance/sphere.h"

namespace airdist {

// The units a distance to go may be given in.
enum class LengthUnit { kKilometers, kStatuteMiles, kNauticalMiles };

// The unit's place in kDistanceUnits (statute miles, nautical miles,
// kilometres): the index of its figure in a leg's distances, and of the
// sphere's factors for it.
size_t UnitIndex(LengthUnit unit);

// A distance to go as given: its number, not negative, and its unit.
// It stays in its own unit until a model takes it, because the two models
// measure in different units: the sphere's miles and nautical miles are
// fixed fractions of its degree (kDistanceUnits: 69.113 and 60.0576 to
// 111.203 km, so 1 mi is 1.60900 km there), the ellipsoid's are the exact
// 1609.344 m and 1852 m. Each model converts with its own factors, so that
// what is given in any unit comes back in that unit from the same model's
// inverse: 100 mi on the sphere is 100 / 69.113 degrees of arc, which
// MeasureLeg gives back as 100 mi.
struct Length {
  long double value = 0;
  LengthUnit unit = LengthUnit::kKilometers;
};

// Degrees reduced to 0 up to, not including, 360 (a course); -0 becomes
// +0.
long double CourseIn360(long double degrees);

// Degrees reduced to above -180 up to 180 (a longitude); -0 becomes +0.
long double LongitudeIn180(long double degrees);

// The length as degrees of arc on the dialogue's sphere: value / the
// unit's factor per degree, in extended precision.
long double SphereArcDegrees(const Length& length);

// The length in metres on the ellipsoid: value x 1000, 1609.344 or 1852.
long double EllipsoidMeters(const Length& length);

// Where the direct problem arrives. `reached` is north and east positive,
// latitude -90 to 90, longitude above -180 up to 180, unrounded (a
// caller that keeps it as a row rounds it to singles). `arc_degrees` is
// the arc gone: on the sphere the length's SphereArcDegrees, on the
// ellipsoid the arc on the auxiliary sphere. `final_course` is degrees
// true, 0 <= course < 360, the direction of travel on arrival (as
// MeasureLeg's final course, not the way back).
struct DirectSolution {
  GeoPosition reached;
  long double arc_degrees = 0;
  long double final_course = 0;
};

// On the dialogue's sphere, from the origin's stored singles turned into
// single-precision radians as the dialogue turns a chosen city's (checked
// as an origin's), in extended precision; radians go back to degrees with
// the dialogue's DegreesPerRadian. `course` is in degrees true, any value
// (taken modulo 360). A length of zero arrives at the origin's stored
// position with the course given (reduced to 0 up to 360). From a pole,
// the course counts from the meridian of the stored longitude, as
// SphereCourses measures it there.
DirectSolution SolveSphereDirect(const StoredPosition& origin,
                                 long double course, const Length& length,
                                 const AngleConstants& angles);

// On the WGS84 ellipsoid, by GeographicLib's Geodesic::Direct from the
// origin's stored singles widened to double. Leaves the floating-point
// status flags as it found them.
DirectSolution SolveGeodesicDirect(const StoredPosition& origin,
                                   long double course, const Length& length);

// One of the two above, by `model`.
DirectSolution SolveDirect(Model model, const StoredPosition& origin,
                           long double course, const Length& length,
                           const AngleConstants& angles);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_DIRECT_H_
