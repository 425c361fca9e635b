/*
 * Draws the land inside a map window as one SVG path. The window's width picks the coastline's
 * scale and the path's unit; each ring is then decoded to degrees, tried at three turns of
 * longitude, clipped to the window side by side, and written in whole units. A transform on the
 * path turns those units back into degrees, with y as minus the latitude.
 */
#include "map/svg_land.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "map/svg_text.h"

namespace airdist {
namespace {

constexpr double kFinestWindow = 90;  // degrees wide

struct Point {
  double x, y;
};

// One side of the clip: keeps what lies at or below `limit` along `axis`
// (times `sign`), Sutherland and Hodgman's way; a ring clipped to a convex
// window covers what it covered inside it.
std::vector<Point> ClipSide(const std::vector<Point>& ring, int axis,
                            double sign, double limit) {
  std::vector<Point> out;
  if (ring.empty()) return out;
  const auto value = [&](const Point& p) {
    return sign * (axis == 0 ? p.x : p.y);
  };
  const auto inside = [&](const Point& p) { return value(p) <= limit; };
  // Starting from the last point also tests the edge that closes the ring.
  Point previous = ring.back();
  for (const Point& p : ring) {
    if (inside(p) != inside(previous)) {
      // The two values lie on opposite sides of the limit, so the divisor is never zero: from 8 to
      // 12 with limit 10, t is 0.5.
      const double t = (limit - value(previous)) / (value(p) - value(previous));
      out.push_back({previous.x + t * (p.x - previous.x),
                     previous.y + t * (p.y - previous.y)});
    }
    if (inside(p)) out.push_back(p);
    previous = p;
  }
  return out;
}

}  // namespace

// Exactly 90 degrees takes the coarser k110m.
LandScale LandFor(double width_degrees) {
  return width_degrees < kFinestWindow ? LandScale::k50m : LandScale::k110m;
}

void WriteLand(const MapFrame& frame, Text& out) {
  const LandScale scale = LandFor(frame.east - frame.west);
  const Coastline& land = Land(scale);
  const double unit = scale == LandScale::k50m ? 0.001 : 0.01;
  // The cuts made by clipping are stroked like coast, so they are kept outside the window.
  const double margin = 0.02 * (frame.east - frame.west);
  const double west = frame.west - margin, east = frame.east + margin;
  const double south = std::max(-91.0, frame.south - margin);
  const double north = std::min(91.0, frame.north + margin);
  Text d;
  std::vector<Point> ring;
  size_t begin = 0;
  for (const uint32_t end : land.ring_ends) {
    ring.clear();
    double low = 1e9, high = -1e9, bottom = 1e9, top = -1e9;
    for (size_t i = begin; i < end; ++i) {
      const Point p{land.points[2 * i] * land.scale_x + land.translate_x,
                    land.points[2 * i + 1] * land.scale_y + land.translate_y};
      low = std::min(low, p.x);
      high = std::max(high, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
      ring.push_back(p);
    }
    // Must move on before the skip below, or the next ring would take in this one's points.
    begin = end;
    if (bottom > north || top < south) continue;
    // A window may run past 180: in one from 100 to 260, land at -170 shows at 190, by the shift
    // of 360.
    for (const double shift : {-360.0, 0.0, 360.0}) {
      if (low + shift > east || high + shift < west) continue;
      std::vector<Point> clipped = ring;
      for (Point& p : clipped) p.x += shift;
      clipped = ClipSide(clipped, 0, 1, east);
      // Negating both value and limit keeps x at or above west.
      clipped = ClipSide(clipped, 0, -1, -west);
      clipped = ClipSide(clipped, 1, 1, north);
      clipped = ClipSide(clipped, 1, -1, -south);
      long x = 0, y = 0;
      bool first = true;
      size_t drawn = 0;
      const size_t mark = d.size();
      for (const Point& p : clipped) {
        // Steps are differences of rounded positions, so rounding errors do not add up along a
        // ring.
        const long px = std::lround(p.x / unit), py = std::lround(-p.y / unit);
        if (!first && px == x && py == y) continue;
        d += first ? 'M' : 'l';
        AppendNumber(d, first ? px : px - x);
        d += ' ';
        AppendNumber(d, first ? py : py - y);
        x = px;
        y = py;
        first = false;
        ++drawn;
      }
      // Fewer than three distinct steps enclose no area, so the piece is taken back out of the
      // path.
      if (drawn < 3) {
        d.resize(mark);
      } else {
        d += 'z';
      }
    }
  }
  out += "<g class=\"land\" fill=\"#f1ede2\" stroke=\"#9c9582\">";
  out += "<path transform=\"scale(";
  AppendNumber(out, unit, scale == LandScale::k50m ? 3 : 2);
  out += ")\" fill-rule=\"evenodd\" stroke-width=\"";
  // 0.8 pixels in path units: at 10 pixels per degree and unit 0.01, 8.
  AppendNumber(out, 0.8 / frame.PixelsPerDegree() / unit, 3);
  out += "\" d=\"" + d + "\"/></g>\n";
}

}  // namespace airdist
