// Points along a leg, for drawing the route and for listing the way
// points: the great circle on the dialogue's sphere or the geodesic on the
// ellipsoid, and the cut of a line at the antimeridian that GeoJSON asks
// for (RFC 7946, section 3.1.9).
#ifndef AIRDIST_DISTANCE_PATH_H_
#define AIRDIST_DISTANCE_PATH_H_

#include <vector>

#include "cities/city_table.h"
#include "distance/model.h"
#include "distance/sphere.h"

namespace airdist {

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
// so the last is the reported figure unrounded. The same position gives
// `count` copies of it; exact antipodes go north along the origin's
// meridian, as the course does.
std::vector<PathPoint> SpherePath(const CityRecord& origin,
                                  const CityRecord& destination, int count,
                                  const AngleConstants& angles);

// On the ellipsoid the points lie on the shortest geodesic, at equal
// steps of its length.
std::vector<PathPoint> GeodesicPath(const CityRecord& origin,
                                    const CityRecord& destination, int count);

// The same paths with a point every `step_kilometers` (> 0) along them
// from the origin, at step x i kilometres, and then the destination, which
// is always the last point: the last step is the rest of the leg, at most
// a step (a point within a millionth of a step of the destination is
// dropped for it). A step longer than the leg, or a leg of 0, gives the
// two cities. The caller bounds the count: a leg of at most 20,040 km
// has under 1 + 20,040 / step points.
std::vector<PathPoint> SpherePathEvery(const CityRecord& origin,
                                       const CityRecord& destination,
                                       double step_kilometers,
                                       const AngleConstants& angles);
std::vector<PathPoint> GeodesicPathEvery(const CityRecord& origin,
                                         const CityRecord& destination,
                                         double step_kilometers);

// A position as GeoJSON writes it: [longitude, latitude], east positive.
struct LonLat {
  double longitude = 0;
  double latitude = 0;
  bool operator==(const LonLat&) const = default;
};

// A line of longitudes -180 to 180, cut where a step crosses the
// antimeridian, which is where two neighbours lie more than 180 degrees of
// longitude apart (each step is taken the short way round). The cut lies
// on the path between the two neighbours: on the sphere the great circle
// through them, on the ellipsoid the shortest geodesic between them, both
// of which go the short way round. So a leg's path cut anywhere along its
// points is cut on the leg's own circle or geodesic, not on a straight line
// in degrees. The part before the cut ends at 180 on its own side (E or W)
// and the next begins at the same latitude on the other side. A line that
// never crosses comes back as one part, unchanged; no part has fewer than
// two positions, except that a line of one position comes back as it is.
std::vector<std::vector<LonLat>> SplitAtAntimeridian(
    const std::vector<LonLat>& line, Model model);

// The latitude where the path from `from` to `to` meets the meridian of
// `side` (180 or -180), for two positions on either side of it, taken the
// short way round; a position on that meridian gives its own latitude.
double CrossingLatitude(const LonLat& from, const LonLat& to, double side,
                        Model model);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_PATH_H_
