// The --explain text: how the distance between two cities is reached, in
// plain lines ended by LF, for the user who wonders why two tools
// disagree. The stored degrees, the radians made from them, the arc, each
// unit's factor per degree and the Earth radius it implies, then the
// sphere's distances against the ellipsoid's with their differences:
//
//   LONDON TO PARIS
//   stored degrees (north and west positive):
//     LONDON  latitude 51.5  longitude 0
//   ...
//   sphere against ellipsoid      sphere   ellipsoid  difference
//     statute miles             211.092     211.246      -0.154  -0.073 %
//
// With `rhumb`, then the rhumb line on the sphere term by term (the
// isometric latitudes, the changes, the stretch, the arc and the course)
// and its length on both models against the great circle's:
//
//   rhumb line against great circle        rhumb  great circle   longer
//     sphere, kilometers                 339.814       339.653  0.047 %
#ifndef AIRDIST_REPORTS_EXPLAIN_FORMAT_H_
#define AIRDIST_REPORTS_EXPLAIN_FORMAT_H_

#include "cities/city_table.h"
#include "distance/sphere.h"
#include "support/text.h"

namespace airdist {

// The explanation of the leg from `origin` to `destination`, made with
// `angles` (ExplainLeg on their stored positions), under their names.
Text ExplanationText(const CityRecord& origin, const CityRecord& destination,
                     const AngleConstants& angles, bool rhumb = false);

}  // namespace airdist

#endif  // AIRDIST_REPORTS_EXPLAIN_FORMAT_H_
