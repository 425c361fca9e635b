// The rhumb line on the dialogue's sphere, in its arithmetic: the closed
// form with the isometric latitude atanh(sin latitude), in extended
// precision from the same single-precision radians the great circle takes
// (ToRadians, checked as an origin's and a destination's), radians turned
// to degrees with the dialogue's DegreesPerRadian, each distance a factor
// per degree times the arc stored as a single (DistancesOfArc), as the
// great circle's. rhumb.h offers it beside the ellipsoid's and says how
// the poles, the parallels and opposite meridians go.
#ifndef AIRDIST_DISTANCE_SPHERE_RHUMB_H_
#define AIRDIST_DISTANCE_SPHERE_RHUMB_H_

#include <vector>

#include "cities/city_table.h"
#include "distance/model.h"
#include "distance/path.h"
#include "distance/sphere.h"

namespace airdist {

// A stored latitude at a pole.
inline bool AtPole(float latitude) { return latitude == 90 || latitude == -90; }

// The isometric latitude of radians on the sphere, atanh(sin latitude).
long double SphereIsometric(long double latitude);

// The rhumb line term by term, in the dialogue's radians (north positive,
// the change of longitude east positive). Along a meridian (a pole at
// either end, or one longitude) only the change of latitude counts: the
// change of longitude is 0 and the isometric latitudes are not taken.
struct SphereRhumbTerms {
  bool meridian = false;
  long double origin_latitude = 0;
  long double origin_west = 0;  // the origin's longitude, west positive
  long double origin_isometric = 0;
  long double destination_isometric = 0;
  long double latitude_change = 0;
  long double isometric_change = 0;
  long double east = 0;  // the change of longitude going east
  // The length across the meridians per radian of longitude:
  // latitude_change / isometric_change, or the cosine of the mean
  // latitude along a parallel (where that ratio has lost its digits).
  long double stretch = 0;
  long double arc = 0;  // radians
  float arc_degrees = 0;
};
SphereRhumbTerms SphereRhumbOf(const StoredPosition& origin,
                               const StoredPosition& destination,
                               const AngleConstants& angles);

// The figures of MeasureRhumb on the sphere: the arc, its distances, and
// the course (CourseReference of the change of longitude and of isometric
// latitude; exactly 0 or 180 along a meridian, 90 or 270 along a
// parallel) as both courses.
LegFigures SphereRhumbFigures(const StoredPosition& origin,
                              const StoredPosition& destination,
                              const AngleConstants& angles);

// RhumbPath on the sphere (PointsAlong's spacing): the latitude runs
// evenly in the distance, the longitude in the isometric latitude.
std::vector<PathPoint> SphereRhumbPath(const StoredPosition& origin,
                                       const StoredPosition& destination,
                                       int count, double step_kilometers,
                                       const AngleConstants& angles);

// The place reached from `origin` going `arc_degrees` along the rhumb line
// whose course has this cosine and sine (through DegreesPerRadian), for a
// line that reaches no pole before its end (SolveRhumbDirect sees to it):
// at a pole exactly, on the origin's longitude; from a pole (down its
// meridian), on the stored longitude. North and east positive, the
// longitude above -180 up to 180.
GeoPosition SphereRhumbReached(const StoredPosition& origin,
                               long double arc_degrees, long double cosine,
                               long double sine, const AngleConstants& angles);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_SPHERE_RHUMB_H_
