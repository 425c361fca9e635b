#include "cli/svg_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "distance/map_line.h"

namespace airdist {
namespace {

constexpr int kWidthPixels = 1000;
constexpr double kLeastWidth = 30;
constexpr double kLeastHeight = 20;
constexpr double kFlattest = 0.45;  // height over width
constexpr double kTallest = 0.75;
// Wider than this, the route is shown on the whole world.
constexpr double kWidestWindow = 300;

// Into -180 (included) to 180.
double Wrapped(double degrees) {
  while (degrees >= 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

// The middle of the longitudes, past their widest gap.
double CentralMeridian(const std::vector<LonLat>& points) {
  std::vector<double> longitudes;
  longitudes.reserve(points.size());
  for (const LonLat& p : points) longitudes.push_back(Wrapped(p.longitude));
  std::sort(longitudes.begin(), longitudes.end());
  // The gap from the last round to the first.
  double widest = longitudes.front() + 360 - longitudes.back();
  double start = longitudes.front();
  for (size_t i = 1; i < longitudes.size(); ++i) {
    const double gap = longitudes[i] - longitudes[i - 1];
    if (gap > widest) {
      widest = gap;
      start = longitudes[i];
    }
  }
  return Wrapped(start + (360 - widest) / 2);
}

// Both boxes share some area.
bool Meet(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

}  // namespace

double MapFrame::MapX(double longitude) const {
  return central + Wrapped(longitude - central);
}

MapFrame FitFrame(const std::vector<LonLat>& points) {
  MapFrame frame;
  if (points.empty()) return frame;
  frame.central = CentralMeridian(points);
  double x_low = 360, x_high = -360, y_low = 90, y_high = -90;
  for (const LonLat& p : points) {
    const double x = frame.MapX(p.longitude);
    x_low = std::min(x_low, x);
    x_high = std::max(x_high, x);
    y_low = std::min(y_low, p.latitude);
    y_high = std::max(y_high, p.latitude);
  }
  const auto padded = [](double span, double least) {
    return std::max(least, span + 2 * std::max(5.0, 0.08 * span));
  };
  double width = padded(x_high - x_low, kLeastWidth);
  double height = padded(y_high - y_low, kLeastHeight);
  height = std::max(height, kFlattest * width);
  width = std::max(width, height / kTallest);
  height = std::min(height, 180.0);
  const bool world = width > kWidestWindow;
  if (world) {
    width = 360;
    height = 180;
  }
  frame.width = kWidthPixels;
  frame.height = static_cast<int>(std::lround(kWidthPixels * height / width));
  height = frame.height * width / kWidthPixels;
  const double x_middle = world ? frame.central : (x_low + x_high) / 2;
  frame.west = std::clamp(x_middle - width / 2, frame.central - 180,
                          frame.central + 180 - width);
  frame.east = frame.west + width;
  frame.north =
      std::clamp((y_low + y_high) / 2 + height / 2, height - 90, 90.0);
  frame.south = frame.north - height;
  return frame;
}

std::vector<std::vector<LonLat>> MapParts(const std::vector<LonLat>& line,
                                          Model model, double central) {
  // Turned about the pole so that the edge meridian is the antimeridian:
  // the sphere and the ellipsoid are both round about their axis, so the
  // paths turn with them.
  std::vector<LonLat> turned;
  turned.reserve(line.size());
  for (const LonLat& p : line) {
    turned.push_back({Wrapped(p.longitude - central), p.latitude});
  }
  std::vector<std::vector<LonLat>> parts = MapLineParts(turned, model);
  for (std::vector<LonLat>& part : parts) {
    for (LonLat& p : part) p.longitude += central;
  }
  return parts;
}

LabelBox BoxOf(const LabelPlace& place, size_t characters, double font_size) {
  // Capitals of a sans-serif face average some two thirds of an em.
  const double width = 0.68 * font_size * static_cast<double>(characters);
  double left = place.x;
  if (place.anchor == LabelPlace::kMiddle) left -= width / 2;
  if (place.anchor == LabelPlace::kEnd) left -= width;
  return {left, place.y - 0.8 * font_size, left + width,
          place.y + 0.25 * font_size};
}

std::vector<LabelPlace> PlaceLabels(const std::vector<LabelRequest>& requests,
                                    double width, double height,
                                    double font_size) {
  constexpr double kDot = 4;  // a dot's half width, pixels
  std::vector<LabelBox> taken;
  for (const LabelRequest& r : requests) {
    taken.push_back({r.x - kDot, r.y - kDot, r.x + kDot, r.y + kDot});
  }
  std::vector<LabelPlace> places;
  for (const LabelRequest& r : requests) {
    const double g = 7, d = 5, rise = 0.35 * font_size, cap = 0.8 * font_size;
    const std::array<LabelPlace, 8> candidates = {{
        {r.x + g, r.y + rise, LabelPlace::kStart},
        {r.x - g, r.y + rise, LabelPlace::kEnd},
        {r.x, r.y - g, LabelPlace::kMiddle},
        {r.x, r.y + g + cap, LabelPlace::kMiddle},
        {r.x + d, r.y - d, LabelPlace::kStart},
        {r.x + d, r.y + d + cap, LabelPlace::kStart},
        {r.x - d, r.y - d, LabelPlace::kEnd},
        {r.x - d, r.y + d + cap, LabelPlace::kEnd},
    }};
    LabelPlace best;
    int best_score = -1;
    for (LabelPlace place : candidates) {
      const LabelBox box = BoxOf(place, r.characters, font_size);
      // Moved inside the picture when it would stand out of it.
      double dx = 0, dy = 0;
      if (box.right > width) dx = width - box.right;
      if (box.left + dx < 0) dx = -box.left;
      if (box.bottom > height) dy = height - box.bottom;
      if (box.top + dy < 0) dy = -box.top;
      place.x += dx;
      place.y += dy;
      const LabelBox moved = BoxOf(place, r.characters, font_size);
      int score = (dx != 0 || dy != 0) ? 1 : 0;
      for (const LabelBox& other : taken) {
        if (Meet(moved, other)) score += 10;
      }
      if (best_score < 0 || score < best_score) {
        best = place;
        best_score = score;
      }
      if (score == 0) break;
    }
    places.push_back(best);
    taken.push_back(BoxOf(best, r.characters, font_size));
  }
  return places;
}

}  // namespace airdist
