// The rhumb line (loxodrome) between two places: the track of one constant
// course, which crosses every meridian at the same angle. On the dialogue's
// sphere by the closed form with the isometric latitude, in extended
// precision from the same single-precision radians the great circle takes
// and with the same factors per degree (sphere_rhumb.h); on the WGS84
// ellipsoid by GeographicLib's Rhumb (exact, as RhumbSolve solves it).
//
// A pole has no longitude, and a rhumb line that reaches one (other than
// along a meridian) winds round it without end, its course tending to due
// north or south and its length to that of the meridian. So a place at a
// pole is taken as on the meridian of the other place: the rhumb line to or
// from it runs along that meridian, course 0 or 180. A rhumb line along a
// parallel (both places at one latitude) has course 90 or 270 and the
// parallel's length. Between two places on opposite meridians the line
// goes east if the destination's east longitude is the greater, else
// west, as RhumbSolve takes it.
#ifndef AIRDIST_DISTANCE_RHUMB_H_
#define AIRDIST_DISTANCE_RHUMB_H_

#include <vector>

#include "cities/city_table.h"
#include "distance/direct.h"
#include "distance/model.h"
#include "distance/path.h"
#include "distance/sphere.h"

namespace airdist {

// The rhumb line's figures: both courses the one constant course (0 for a
// leg of zero). `arc_degrees` is on the sphere the length in degrees of
// arc (stored as a single, as the dialogue stores its arc), so that each
// distance is its factor per degree times it; on the ellipsoid the length
// as degrees of the meridian's arc (90 to the quarter meridian).
LegFigures MeasureRhumb(Model model, const StoredPosition& origin,
                        const StoredPosition& destination,
                        const AngleConstants& angles);

// Points along the rhumb line, as SpherePath and GeodesicPath give them
// along the great circle (path.h): `count` at equal steps of its length,
// or, for a `step_kilometers` above 0, one every step and then the
// destination; the ends are the places as stored.
std::vector<PathPoint> RhumbPath(Model model, const StoredPosition& origin,
                                 const StoredPosition& destination, int count,
                                 double step_kilometers,
                                 const AngleConstants& angles);

// The direct problem along a rhumb line: from the origin at a constant
// `course` (any value, taken modulo 360) for `length` (in the model's
// own units, as SolveDirect takes it).
struct RhumbDirect {
  enum class Outcome {
    kReached,   // `solution` holds the place reached
    kPastPole,  // the line reaches a pole within the length
    kFromPole,  // from a pole, a course that does not leave it south (north)
  };
  Outcome outcome = Outcome::kReached;
  DirectSolution solution;  // the final course is the course
  bool north = true;        // the pole reached, or left
  // kPastPole: the length to the pole, in kilometres on the model.
  long double pole_kilometers = 0;
};
RhumbDirect SolveRhumbDirect(Model model, const StoredPosition& origin,
                             long double course, const Length& length,
                             const AngleConstants& angles);

// The latitude where the rhumb line between two points of a path (degrees,
// east positive) meets the meridian `side` (180 or -180), taken the short
// way round: the longitude runs linearly in the isometric latitude of
// `model`. For MapLineParts (map_line.h).
double RhumbCrossingLatitude(const LonLat& from, const LonLat& to, double side,
                             Model model);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_RHUMB_H_
