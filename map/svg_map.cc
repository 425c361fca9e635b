#include "map/svg_map.h"

#include <algorithm>
#include <cmath>

#include "distance/map_line.h"

namespace airdist {
namespace {

constexpr int kWidthPixels = 1000;
// A route of a few kilometres still fills some of the picture: a degree
// is some 80 km across at New York.
constexpr double kLeastWidth = 1;
constexpr double kLeastHeight = 0.5;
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
double CentralMeridian(const std::vector<LonLat>& points,
                       const std::vector<LonLat>& more) {
  std::vector<double> longitudes;
  longitudes.reserve(points.size() + more.size());
  for (const std::vector<LonLat>* group : {&points, &more}) {
    for (const LonLat& p : *group) longitudes.push_back(Wrapped(p.longitude));
  }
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

}  // namespace

double MapFrame::MapX(double longitude) const {
  return central + Wrapped(longitude - central);
}

MapFrame FitFrame(const std::vector<LonLat>& points,
                  const std::vector<LonLat>& more) {
  MapFrame frame;
  if (points.empty() && more.empty()) return frame;
  frame.central = CentralMeridian(points, more);
  double x_low = 360, x_high = -360, y_low = 90, y_high = -90;
  for (const std::vector<LonLat>* group : {&points, &more}) {
    for (const LonLat& p : *group) {
      const double x = frame.MapX(p.longitude);
      x_low = std::min(x_low, x);
      x_high = std::max(x_high, x);
      y_low = std::min(y_low, p.latitude);
      y_high = std::max(y_high, p.latitude);
    }
  }
  // A margin on each side for the labels: a sixth of a small span, 8 %
  // of a large one, 5 degrees at most unless 8 % is more.
  const auto padded = [](double span, double least) {
    const double margin =
        std::max(0.08 * span, std::min(5.0, 0.18 * span + 0.05));
    return std::max(least, span + 2 * margin);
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
                                          Model model, double central,
                                          LineKind kind) {
  // Turned about the pole so that the edge meridian is the antimeridian:
  // the sphere and the ellipsoid are both round about their axis, so the
  // paths (great circles, geodesics, rhumb lines) turn with them.
  std::vector<LonLat> turned;
  turned.reserve(line.size());
  for (const LonLat& p : line) {
    turned.push_back({Wrapped(p.longitude - central), p.latitude});
  }
  std::vector<std::vector<LonLat>> parts = MapLineParts(turned, model, kind);
  for (std::vector<LonLat>& part : parts) {
    for (LonLat& p : part) p.longitude += central;
  }
  return parts;
}

}  // namespace airdist
