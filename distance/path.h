// Points along a leg, for drawing the route and for listing the way
// points: the great circle on the dialogue's sphere or the geodesic on the
// ellipsoid (map_line.h draws them).
#ifndef AIRDIST_DISTANCE_PATH_H_
#define AIRDIST_DISTANCE_PATH_H_

#include <functional>
#include <vector>

#include "cities/city_table.h"
#include "distance/model.h"
#include "distance/sphere.h"

namespace airdist {

// The most points along a leg that the command line draws or lists.
inline constexpr int kMostPoints = 100000;

// One point of a leg. Index 0 is the origin and index count - 1 the
// destination; degrees in the standard sign convention (north and east
// positive, longitude -180 to 180); the distance is along the path.
struct PathPoint {
  int index = 0;
  double latitude = 0;
  double longitude = 0;
  double kilometers = 0;
};

// `count` points at equal steps of distance, both cities included, so
// count - 1 steps; a count below 2 gives the two cities. The end points
// are the cities' stored positions exactly.
//
// On the sphere the points lie on the great circle through the dialogue's
// radians of the two cities (the same single-precision values the distance
// comes from), and the distances are shares of the dialogue's kilometres,
// so the last is the reported figure unrounded. The same place (the same
// position, or 180 E and 180 W, or a pole at two longitudes) gives `count`
// copies of the origin; exact antipodes go north along the origin's
// meridian, as the course does. A leg along meridians (both cities on one
// or, but for antipodes, on opposite ones, or one at a pole, or the two
// poles) has its points on them, at their stored longitudes (from pole to
// pole, the origin's or the opposite), where the radians' rounding put
// them within 0.001 degrees of arc of them.
std::vector<PathPoint> SpherePath(const StoredPosition& origin,
                                  const StoredPosition& destination, int count,
                                  const AngleConstants& angles);

// On the ellipsoid the points lie on the shortest geodesic, at equal
// steps of its length.
std::vector<PathPoint> GeodesicPath(const StoredPosition& origin,
                                    const StoredPosition& destination,
                                    int count);

// The same paths with a point every `step_kilometers` (> 0) along them
// from the origin, at step x i kilometres, and then the destination, which
// is always the last point: the last step is the rest of the leg, at most
// a step (a point within a millionth of a step of the destination is
// dropped for it). A step longer than the leg, or a leg of 0, gives the
// two cities. The caller bounds the count: a leg of at most 20,040 km
// has under 1 + 20,040 / step points.
std::vector<PathPoint> SpherePathEvery(const StoredPosition& origin,
                                       const StoredPosition& destination,
                                       double step_kilometers,
                                       const AngleConstants& angles);
std::vector<PathPoint> GeodesicPathEvery(const StoredPosition& origin,
                                         const StoredPosition& destination,
                                         double step_kilometers);

// The points of a leg of `kilometers` from `origin` to `destination`, as
// the paths above space them: `count` at equal steps, or for a
// `step_kilometers` above 0 one every step and then the destination; the
// ends (and every point of a leg from a place to itself) are the stored
// positions, the others `middle(share, point)` fills from their share of
// the length, 0 < share < 1 (the index and the distance are set).
using PointAlong = std::function<void(long double share, PathPoint& point)>;
std::vector<PathPoint> PointsAlong(const StoredPosition& origin,
                                   const StoredPosition& destination, int count,
                                   double step_kilometers, double kilometers,
                                   const PointAlong& middle);

// A position as GeoJSON writes it: [longitude, latitude], east positive.
struct LonLat {
  double longitude = 0;
  double latitude = 0;
  bool operator==(const LonLat&) const = default;
};

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_PATH_H_
