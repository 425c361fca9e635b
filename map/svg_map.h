// The geometry of the svg format's map: an equirectangular projection
// centred on the route, the window that fits it, the legs cut where they
// leave the map at its edge meridian.
//
// The map's x is the longitude itself, taken into the 360 degrees around
// the central meridian (so x - 360 k is the longitude), and its y is minus
// the latitude: the svg draws in degrees and scales to pixels.
#ifndef AIRDIST_MAP_SVG_MAP_H_
#define AIRDIST_MAP_SVG_MAP_H_

#include <cstddef>
#include <vector>

#include "distance/model.h"
#include "distance/path.h"

namespace airdist {

struct MapFrame {
  // The middle meridian; the map's x runs from central - 180 to central +
  // 180.
  double central = 0;
  // The window, in map x and latitude.
  double west = -180;
  double east = 180;
  double south = -90;
  double north = 90;
  // The window's size in pixels.
  int width = 1000;
  int height = 500;

  // `longitude` as the map's x: within central - 180 (included) and
  // central + 180.
  double MapX(double longitude) const;
  double PixelsPerDegree() const { return width / (east - west); }
  double PixelX(double map_x) const {
    return (map_x - west) * PixelsPerDegree();
  }
  double PixelY(double latitude) const {
    return (north - latitude) * PixelsPerDegree();
  }
};

// The frame for `points` (longitude, latitude), all of them inside it:
// centred on the middle of the longitudes they span (the shorter way
// round, past their widest gap), the window around them with a margin, at
// least 1 by 0.5 degrees, 1000 pixels wide and 0.45 to 0.75 of that high;
// the whole world when they span too much of it. No points: the world
// around Greenwich. `more` are points too, kept apart by the caller.
MapFrame FitFrame(const std::vector<LonLat>& points,
                  const std::vector<LonLat>& more = {});

// `line` (a leg's points, longitudes -180 to 180) in the map's x, cut
// where it crosses the map's edge meridian, central + 180, on the leg's
// own path for `model` (and `kind`), and at the poles, as MapLineParts
// cuts at 180: each part lies within central - 180 and central + 180, and
// every point of `line` off the poles is in one of them.
std::vector<std::vector<LonLat>> MapParts(
    const std::vector<LonLat>& line, Model model, double central,
    LineKind kind = LineKind::kGreatCircle);

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_MAP_H_
