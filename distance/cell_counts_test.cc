// CellCounts against a count of the points one by one, on small grids
// where squares wrap round the circle, stand past the poles' rows, span
// the whole grid, and leave out an excluded point of any group.
#include "distance/cell_counts.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace airdist {
namespace {

struct Points {
  std::vector<size_t> cells;
  std::vector<uint8_t> groups;
};

// The points in the square counted one by one, as the grid's search
// visits the cells: each row within the grid, each column of the square
// once, round the circle.
size_t Counted(const Points& points, int rows, int columns, int row, int column,
               int ring, uint8_t groups, long excluded) {
  size_t found = 0;
  for (size_t i = 0; i < points.cells.size(); ++i) {
    if ((groups >> points.groups[i] & 1) == 0) continue;
    if (static_cast<long>(i) == excluded) continue;
    const int r = static_cast<int>(points.cells[i]) / columns;
    const int c = static_cast<int>(points.cells[i]) % columns;
    if (r < row - ring || r > row + ring || r < 0 || r >= rows) continue;
    bool in = false;
    for (int k = -ring; k <= ring && k - -ring < columns; ++k) {
      in = in || ((column + k) % columns + columns) % columns == c;
    }
    if (in) ++found;
  }
  return found;
}

TEST(CellCounts, CountsAsThePointsOneByOne) {
  std::mt19937 random(24);
  for (const auto& [rows, columns] :
       std::vector<std::pair<int, int>>{{1, 2}, {3, 6}, {7, 14}, {5, 3}}) {
    std::uniform_int_distribution<size_t> cell(
        0, static_cast<size_t>(rows * columns) - 1);
    std::uniform_int_distribution<int> group(0, 2);
    Points points;
    for (int i = 0; i < 60; ++i) {
      points.cells.push_back(cell(random));
      points.groups.push_back(static_cast<uint8_t>(group(random)));
    }
    points.groups[7] = 7;  // the last group there is
    const CellCounts counts(rows, columns, points.cells, points.groups);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        for (int ring = 0; ring <= rows + columns; ++ring) {
          for (const int groups : {0x01, 0x02, 0x03, 0x80, 0xFF, 0x00}) {
            for (const long excluded : {-1L, 0L, 7L, 59L, 60L}) {
              ASSERT_EQ(counts.InSquare(row, column, ring,
                                        static_cast<uint8_t>(groups), excluded),
                        Counted(points, rows, columns, row, column, ring,
                                static_cast<uint8_t>(groups), excluded))
                  << rows << "x" << columns << " at " << row << "," << column
                  << " ring " << ring << " groups " << groups << " excluded "
                  << excluded;
            }
          }
        }
      }
    }
  }
}

TEST(CellCounts, NoPointsCountNone) {
  const CellCounts counts(2, 4, {}, {});
  EXPECT_EQ(counts.InSquare(0, 0, 3, 0xFF, -1), 0u);
}

}  // namespace
}  // namespace airdist
