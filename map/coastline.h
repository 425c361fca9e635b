// The land the svg format draws: Natural Earth's 1:110m land polygons
// (public domain), compiled in from map/coastline_data.cc, which
// tools/make-coastline makes from the npm package world-atlas.
#ifndef AIRDIST_MAP_COASTLINE_H_
#define AIRDIST_MAP_COASTLINE_H_

#include <cstddef>
#include <cstdint>

namespace airdist {

// Closed rings of longitude, latitude pairs in hundredths of a degree
// (east and north positive; latitude -9000 to 9000). Ring i is the points
// from ring_ends[i - 1] (0 for the first) up to ring_ends[i]; its last
// point repeats its first. Along a ring the longitude is continuous: a
// ring over the antimeridian runs on past 18000 (no ring goes west of
// -18000 nor east of 36000), and Antarctica is closed along latitude -9000, so
// that a plane fills each ring as it is; drawn again 360 degrees east and west,
// the rings cover every longitude. Outer rings and holes alike: a fill by the
// even-odd rule draws the land.
struct Coastline {
  const int16_t* points;  // 2 * point_count values
  size_t point_count;
  const uint32_t* ring_ends;
  size_t ring_count;
};

Coastline Land110m();

}  // namespace airdist

#endif  // AIRDIST_MAP_COASTLINE_H_
