#include "map/svg_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace airdist {
namespace {

constexpr double kHalo = 1.5;  // half the halo's stroke, pixels
// Ring 0 is beside the dot; past it, the rings of leader lines.
constexpr std::array<double, 3> kLeaderRings = {26, 46, 72};
constexpr int kDirections = 16;
constexpr double kPi = 3.14159265358979323846;

size_t Cells(double pixels, double cell) {
  return static_cast<size_t>(std::max(1.0, std::ceil(pixels / cell)));
}

// The cell of `pixels`, a place beyond the picture in its edge cell.
size_t Cell(double pixels, double cell, size_t cells) {
  const double at = std::floor(pixels / cell);
  if (!(at > 0)) return 0;
  return std::min(cells - 1, static_cast<size_t>(at));
}

}  // namespace

bool Meet(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

LabelBox BoxOf(const LabelPlace& place, const LabelRequest& request) {
  return {place.x - kHalo, place.y - request.ascent - kHalo,
          place.x + request.width + kHalo, place.y + request.descent + kHalo};
}

// The boxes taken, each filed under the grid's cells that it covers, so
// that a box is met only against those near it: a batch can put many
// thousands of dots on one picture.
class LabelPlanner::Taken {
 public:
  Taken(double width, double height)
      : columns_(Cells(width, kCell)),
        rows_(Cells(height, kCell)),
        cells_(columns_ * rows_) {}

  void Add(const LabelBox& box) {
    const auto id = static_cast<uint32_t>(boxes_.size());
    boxes_.push_back(box);
    ForCells(cells_, columns_, rows_, box, [&](std::vector<uint32_t>& cell) {
      cell.push_back(id);
      return true;
    });
  }

  bool Any(const LabelBox& box) const {
    bool met = false;
    ForCells(cells_, columns_, rows_, box,
             [&](const std::vector<uint32_t>& cell) {
               for (const uint32_t id : cell) {
                 if (Meet(box, boxes_[id])) return !(met = true);
               }
               return true;
             });
    return met;
  }

 private:
  static constexpr double kCell = 32;  // pixels, some two label heights

  // `visit` on each of `cells` that `box` covers while it returns true.
  template <typename Grid, typename Visit>
  static void ForCells(Grid& cells, size_t columns, size_t rows,
                       const LabelBox& box, Visit visit) {
    const size_t right = Cell(box.right, kCell, columns);
    const size_t bottom = Cell(box.bottom, kCell, rows);
    for (size_t row = Cell(box.top, kCell, rows); row <= bottom; ++row) {
      for (size_t column = Cell(box.left, kCell, columns); column <= right;
           ++column) {
        if (!visit(cells[row * columns + column])) return;
      }
    }
  }

  size_t columns_;
  size_t rows_;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<LabelBox> boxes_;
};

// The cells, 4 pixels square, that the legs pass through.
class LabelPlanner::Ink {
 public:
  Ink(double width, double height)
      : columns_(Cells(width, kCell)),
        rows_(Cells(height, kCell)),
        cells_(columns_ * rows_) {}

  void AddLine(double x0, double y0, double x1, double y1) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (!(length < 1e5)) return;  // a line far off the picture
    const int steps = 1 + static_cast<int>(length / (kCell / 2));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
      if (x < 0 || y < 0 || x >= static_cast<double>(columns_) * kCell ||
          y >= static_cast<double>(rows_) * kCell) {
        continue;
      }
      cells_[Cell(y, kCell, rows_) * columns_ + Cell(x, kCell, columns_)] = 1;
    }
  }

  int CountIn(const LabelBox& box) const {
    int count = 0;
    const size_t right = Cell(box.right, kCell, columns_);
    const size_t bottom = Cell(box.bottom, kCell, rows_);
    for (size_t row = Cell(box.top, kCell, rows_); row <= bottom; ++row) {
      for (size_t column = Cell(box.left, kCell, columns_); column <= right;
           ++column) {
        count += cells_[row * columns_ + column];
      }
    }
    return count;
  }

 private:
  static constexpr double kCell = 4;

  size_t columns_;
  size_t rows_;
  std::vector<uint8_t> cells_;
};

LabelPlanner::LabelPlanner(double width, double height)
    : width_(width),
      height_(height),
      taken_(std::make_unique<Taken>(width, height)),
      ink_(std::make_unique<Ink>(width, height)) {}

LabelPlanner::~LabelPlanner() = default;

void LabelPlanner::Block(const LabelBox& box) { taken_->Add(box); }

void LabelPlanner::BlockDot(double x, double y) {
  taken_->Add({x - kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius});
}

void LabelPlanner::AddLine(double x0, double y0, double x1, double y1) {
  ink_->AddLine(x0, y0, x1, y1);
}

// A leader line passes no box taken: tested a pixel wide every 3 pixels.
bool LabelPlanner::LeaderFree(double x0, double y0, double x1,
                              double y1) const {
  const double length = std::hypot(x1 - x0, y1 - y0);
  const int steps = 1 + static_cast<int>(length / 3);
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
    if (taken_->Any({x - 0.5, y - 0.5, x + 0.5, y + 0.5})) return false;
  }
  return true;
}

LabelPlace LabelPlanner::Place(const LabelRequest& r) {
  const double height = r.ascent + r.descent;
  const double w = r.width;
  // The box's left and top for each place beside the dot, the ones most
  // read first: right, left, above, below, then the corners.
  const double g = kDotRadius + kHalo + 1, c = 0.7 * g;
  const std::array<std::array<double, 2>, 8> beside = {{
      {r.x + g, r.y - height / 2},
      {r.x - g - w, r.y - height / 2},
      {r.x - w / 2, r.y - g - height},
      {r.x - w / 2, r.y + g},
      {r.x + c, r.y - c - height},
      {r.x + c, r.y + c},
      {r.x - c - w, r.y - c - height},
      {r.x - c - w, r.y + c},
  }};
  LabelPlace best;
  double best_score = 0;
  const auto consider = [&](double left, double top, int ring, int order,
                            double to_x, double to_y) {
    // To the tenth of a pixel the svg writes, so that the box is the one
    // the picture shows.
    LabelPlace place;
    place.x = std::round((left + kHalo) * 10) / 10;
    place.y = std::round((top + kHalo + r.ascent) * 10) / 10;
    const LabelBox box = BoxOf(place, r);
    if (box.left < 0 || box.top < 0 || box.right > width_ ||
        box.bottom > height_ || taken_->Any(box)) {
      return;
    }
    const double score = 1000.0 * ring + 25.0 * ink_->CountIn(box) + order;
    if (best.placed && score >= best_score) return;
    if (ring > 0) {
      const double d = std::hypot(to_x - r.x, to_y - r.y);
      place.leader = true;
      place.leader_from_x = r.x + (to_x - r.x) * (kDotRadius + 1) / d;
      place.leader_from_y = r.y + (to_y - r.y) * (kDotRadius + 1) / d;
      place.leader_to_x = to_x;
      place.leader_to_y = to_y;
      if (!LeaderFree(place.leader_from_x, place.leader_from_y, to_x, to_y)) {
        return;
      }
    }
    place.placed = true;
    best = place;
    best_score = score;
  };
  for (size_t i = 0; i < beside.size(); ++i) {
    consider(beside[i][0] - kHalo, beside[i][1] - kHalo, 0, static_cast<int>(i),
             r.x, r.y);
    if (best.placed && best_score < 1) break;
  }
  for (size_t ring = 0; ring < kLeaderRings.size() && !best.placed; ++ring) {
    for (int k = 0; k < kDirections; ++k) {
      const double angle = 2 * kPi * k / kDirections;
      const double dx = std::cos(angle), dy = std::sin(angle);
      const double px = r.x + kLeaderRings[ring] * dx;
      const double py = r.y + kLeaderRings[ring] * dy;
      // The box's edge that faces the dot lies on the leader's end.
      const double left = dx > 0.38 ? px : dx < -0.38 ? px - w : px - w / 2;
      const double top = dy > 0.38    ? py
                         : dy < -0.38 ? py - height
                                      : py - height / 2;
      consider(left - kHalo, top - kHalo, static_cast<int>(ring) + 1, k, px,
               py);
    }
  }
  if (!best.placed) return best;
  taken_->Add(BoxOf(best, r));
  if (best.leader) {
    const double x0 = best.leader_from_x, y0 = best.leader_from_y;
    const double x1 = best.leader_to_x, y1 = best.leader_to_y;
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = 1 + static_cast<int>(length / 3);
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
      taken_->Add({x - 1, y - 1, x + 1, y + 1});
    }
    ink_->AddLine(x0, y0, x1, y1);
  }
  return best;
}

}  // namespace airdist
