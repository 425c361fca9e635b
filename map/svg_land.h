// The svg format's land: Natural Earth's (coastline.h) at the scale the
// map's window wants, clipped to the window.
#ifndef AIRDIST_MAP_SVG_LAND_H_
#define AIRDIST_MAP_SVG_LAND_H_

#include "map/coastline.h"
#include "map/svg_map.h"
#include "support/text.h"

namespace airdist {

// The land drawn for a window `width_degrees` wide: 1:50m under 90
// degrees (where a step of 1:110m's, 0.82 degrees in the median, would be
// 9 pixels and more), 1:110m from there.
LandScale LandFor(double width_degrees);

// One <path> of the land at LandFor's scale in a <g class="land">: each
// ring clipped to a little more than the window (so that its cut edges
// lie outside the picture) and drawn again 360 degrees east and west where
// it comes into it; filled by the even-odd rule. Its numbers are whole
// hundredths of a degree (1:110m) or thousandths (1:50m), relative moves.
void WriteLand(const MapFrame& frame, Text& out);

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_LAND_H_
