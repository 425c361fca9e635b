#include "map/svg_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "cities/city_table.h"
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

// Both boxes share some area.
bool Meet(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

// The boxes taken on the picture, each filed under the cells of a grid
// that it covers, so that a box is met only against those near it: a batch
// can put many thousands on one picture.
class TakenBoxes {
 public:
  TakenBoxes(double width, double height)
      : columns_(Cells(width)),
        rows_(Cells(height)),
        cells_(columns_ * rows_) {}

  void Add(const LabelBox& box) {
    const auto id = static_cast<uint32_t>(boxes_.size());
    boxes_.push_back(box);
    seen_.push_back(0);
    ForCells(box, [&](std::vector<uint32_t>& cell) {
      cell.push_back(id);
      return true;
    });
  }

  // The boxes that `box` meets, counted up to `limit`.
  int Meeting(const LabelBox& box, int limit) {
    ++query_;
    int count = 0;
    ForCells(box, [&](const std::vector<uint32_t>& cell) {
      for (const uint32_t id : cell) {
        if (count >= limit) return false;
        if (seen_[id] == query_) continue;  // filed under another cell too
        seen_[id] = query_;
        if (Meet(box, boxes_[id])) ++count;
      }
      return count < limit;
    });
    return count;
  }

 private:
  static constexpr double kCell = 32;  // pixels, some two label heights

  static size_t Cells(double pixels) {
    return static_cast<size_t>(std::max(1.0, std::ceil(pixels / kCell)));
  }
  // A box beyond the picture is filed under its edge cells, so two boxes
  // that meet always share a cell.
  static size_t Cell(double pixels, size_t cells) {
    const double cell = std::floor(pixels / kCell);
    if (!(cell > 0)) return 0;
    return std::min(cells - 1, static_cast<size_t>(cell));
  }
  // `visit` on each cell `box` covers while it returns true.
  template <typename Visit>
  void ForCells(const LabelBox& box, Visit visit) {
    const size_t right = Cell(box.right, columns_);
    const size_t bottom = Cell(box.bottom, rows_);
    for (size_t row = Cell(box.top, rows_); row <= bottom; ++row) {
      for (size_t column = Cell(box.left, columns_); column <= right;
           ++column) {
        if (!visit(cells_[row * columns_ + column])) return;
      }
    }
  }

  size_t columns_;
  size_t rows_;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<LabelBox> boxes_;
  std::vector<uint32_t> seen_;  // the query that last looked at each box
  uint32_t query_ = 0;
};

// Meets counted for a place before it is taken as meeting too many, on a
// picture of more places than the table has rows (only positions make
// more): there a label past these many is lost in the crowd whichever
// place it takes, and counting them all would make a batch's time grow
// with the square of its places. A picture of fewer is counted in full.
constexpr int kMostMeets = 8;
constexpr size_t kCountedInFull = kCityCount;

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
  TakenBoxes taken(width, height);
  for (const LabelRequest& r : requests) {
    taken.Add({r.x - kDot, r.y - kDot, r.x + kDot, r.y + kDot});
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
      // A place that meets enough to score the best so far cannot win:
      // its meets are counted no further.
      const int limit =
          best_score >= 0 ? std::max(0, best_score - score + 9) / 10
          : requests.size() > kCountedInFull ? kMostMeets
                                             : std::numeric_limits<int>::max();
      score += 10 * taken.Meeting(moved, limit);
      if (best_score < 0 || score < best_score) {
        best = place;
        best_score = score;
      }
      if (score == 0) break;
    }
    places.push_back(best);
    taken.Add(BoxOf(best, r.characters, font_size));
  }
  return places;
}

}  // namespace airdist
