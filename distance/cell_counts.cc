#include "distance/cell_counts.h"

#include <algorithm>

namespace airdist {

CellCounts::CellCounts(int rows, int columns, std::span<const size_t> cells,
                       std::span<const uint8_t> groups)
    : rows_(rows), columns_(columns) {
  for (const uint8_t group : groups) planes_ = std::max(planes_, group + 1);
  const auto stride = static_cast<size_t>(columns_ + 1);
  const size_t plane = static_cast<size_t>(rows_ + 1) * stride;
  below_.assign(static_cast<size_t>(planes_) * plane, 0);
  cell_of_.resize(cells.size());
  group_of_.assign(groups.begin(), groups.end());
  for (size_t i = 0; i < cells.size(); ++i) {
    const size_t r = cells[i] / static_cast<size_t>(columns_);
    const size_t c = cells[i] % static_cast<size_t>(columns_);
    ++below_[groups[i] * plane + (r + 1) * stride + c + 1];
    cell_of_[i] = static_cast<uint32_t>(cells[i]);
  }
  // Each count the cell's own plus those south and west, less the corner
  // that both of those hold.
  for (size_t g = 0; g < static_cast<size_t>(planes_); ++g) {
    uint32_t* const p = below_.data() + g * plane;
    for (size_t r = 1; r <= static_cast<size_t>(rows_); ++r) {
      for (size_t c = 1; c < stride; ++c) {
        p[r * stride + c] += p[(r - 1) * stride + c] + p[r * stride + c - 1] -
                             p[(r - 1) * stride + c - 1];
      }
    }
  }
}

size_t CellCounts::InSquare(int row, int column, int ring, uint8_t groups,
                            long excluded) const {
  if (planes_ == 0) return 0;
  const int south = std::max(0, row - ring);
  const int north = std::min(rows_ - 1, row + ring);
  if (south > north) return 0;
  const int width = std::min(2 * ring + 1, columns_);
  const int first = ((column - ring) % columns_ + columns_) % columns_;
  const auto stride = static_cast<size_t>(columns_ + 1);
  const size_t plane = static_cast<size_t>(rows_ + 1) * stride;
  const size_t s = static_cast<size_t>(south) * stride;
  const size_t n = static_cast<size_t>(north + 1) * stride;
  // The points of plane p in the rows south to north, columns a to b - 1.
  const auto in = [&](const uint32_t* p, int a, int b) {
    const auto west = static_cast<size_t>(a), east = static_cast<size_t>(b);
    return p[n + east] - p[s + east] - p[n + west] + p[s + west];
  };
  size_t found = 0;
  for (int g = 0; g < planes_; ++g) {
    if ((groups >> g & 1) == 0) continue;
    const uint32_t* const p = below_.data() + static_cast<size_t>(g) * plane;
    if (first + width <= columns_) {
      found += in(p, first, first + width);
    } else {  // round past the last column to the first
      found += in(p, first, columns_) + in(p, 0, first + width - columns_);
    }
  }
  if (excluded >= 0 && static_cast<size_t>(excluded) < cell_of_.size() &&
      (groups >> group_of_[static_cast<size_t>(excluded)] & 1) != 0) {
    const uint32_t cell = cell_of_[static_cast<size_t>(excluded)];
    const auto r = static_cast<int>(cell / static_cast<uint32_t>(columns_));
    const auto c = static_cast<int>(cell % static_cast<uint32_t>(columns_));
    const int offset = ((c - first) % columns_ + columns_) % columns_;
    if (r >= south && r <= north && offset < width) --found;
  }
  return found;
}

}  // namespace airdist
