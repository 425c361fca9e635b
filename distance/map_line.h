// A leg's points as a map in longitude and latitude draws them (the
// GeoJSON's lines, the svg's equirectangular paths): cut at the
// antimeridian, as GeoJSON asks (RFC 7946, section 3.1.9), and at a pole.
// A pole is one point but a whole edge of such a map, and its longitude
// says nothing: a path reaches it along one meridian and leaves along
// another. Drawn at the longitude computed or stored there, a leg to a
// pole runs diagonally across the map; so the pole takes the meridians of
// the path itself.
#ifndef AIRDIST_DISTANCE_MAP_LINE_H_
#define AIRDIST_DISTANCE_MAP_LINE_H_

#include <vector>

#include "distance/model.h"
#include "distance/path.h"

namespace airdist {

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
// A rhumb line (`line` kRhumb) is cut on the rhumb line between the two.
std::vector<std::vector<LonLat>> SplitAtAntimeridian(
    const std::vector<LonLat>& line, Model model,
    LineKind kind = LineKind::kGreatCircle);

// The latitude where the path from `from` to `to` meets the meridian of
// `side` (180 or -180), for two positions on either side of it, taken the
// short way round; a position on that meridian gives its own latitude.
double CrossingLatitude(const LonLat& from, const LonLat& to, double side,
                        Model model, LineKind kind = LineKind::kGreatCircle);

// The parts of `line` (a path's points in order, longitudes -180 to 180)
// to draw, each a run of two or more positions (one, for a line of one):
// - a position at a pole (latitude +-90) takes the longitude of its
//   neighbour off the pole, the one before it where the path arrives and
//   the one after where it leaves; a line all at the poles keeps its first
//   longitude;
// - where the path goes over a pole between two neighbours, which is
//   where they lie on opposite meridians (180 degrees of longitude apart,
//   to within kPoleStepSlack), it runs up to the pole on the one meridian
//   and a new part comes down from it on the other; the pole is that of
//   the hemisphere the two are in, more of them (for a step between
//   antipodes, exactly 180 degrees, the north, where the dialogue's
//   antipodes go; no other step whose latitudes cancel goes over one);
// - a position on the antimeridian (+-180) takes the side of the one
//   before it, the first ones that of the first position off it (a part
//   all along it, that of its first);
// - then each part is cut at the antimeridian as SplitAtAntimeridian cuts
//   it.
// So every step of every part is on the path: between two neighbours, or
// from one to the pole or the cut between them, and no step spans more
// than 180 degrees of longitude.
// A rhumb line goes over no pole (it reaches one only along a meridian):
// its steps are never taken as going over one.
std::vector<std::vector<LonLat>> MapLineParts(
    const std::vector<LonLat>& line, Model model,
    LineKind kind = LineKind::kGreatCircle);

// Degrees short of 180 within which a step between opposite meridians
// still goes over the pole: the paths' points carry the singles' rounding,
// and the path of such a step passes the pole closer than some 2e-4 of
// the points' distance from it, which drawn through the pole is lost.
inline constexpr double kPoleStepSlack = 0.01;

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_MAP_LINE_H_
