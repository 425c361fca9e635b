// The land the svg format draws: Natural Earth's 1:110m and 1:50m land
// polygons (public domain), compiled in from map/coastline_data.cc, which
// tools/make-coastline makes from the npm package world-atlas.
#ifndef AIRDIST_MAP_COASTLINE_H_
#define AIRDIST_MAP_COASTLINE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace airdist {

enum class LandScale { k110m, k50m };

// Closed rings of x, y pairs in the data's quantised units: longitude
// x * scale_x + translate_x, latitude y * scale_y + translate_y (east and
// north positive). Ring i is the points from ring_ends[i - 1] (0 for the
// first) up to ring_ends[i]; its last point repeats its first. Along a
// ring the longitude is continuous: a ring over the antimeridian runs on
// past 180 E (no ring goes west of 180 W nor east of 360 E), and
// Antarctica is closed along the south pole's parallel, so that a plane
// fills each ring as it is; drawn again 360 degrees east and west, the
// rings cover every longitude. Outer rings and holes alike: a fill by the
// even-odd rule draws the land.
struct Coastline {
  std::vector<int32_t> points;  // x, y, x, y, ...
  std::vector<uint32_t> ring_ends;
  double scale_x = 1;
  double scale_y = 1;
  double translate_x = 0;
  double translate_y = 0;
};

// The land at `scale`, unpacked from the program's data on the first call
// (the data is not touched before: a run that draws no map never reads it).
const Coastline& Land(LandScale scale);

// The compiled form (coastline_data.cc): per ring its first point (two
// int32) and its steps, each two int8, or, where the first is -128, the
// next two of long_steps.
struct EncodedLand {
  const int32_t* starts;
  const uint32_t* ring_ends;  // in steps
  const int8_t* steps;
  const int32_t* long_steps;
  size_t ring_count;
  double scale_x, scale_y, translate_x, translate_y;
};
EncodedLand Land110mData();
EncodedLand Land50mData();

}  // namespace airdist

#endif  // AIRDIST_MAP_COASTLINE_H_
