// How many points of some groups lie in a square of a grid's cells, in a
// few additions whatever its size: for each group, the counts of its
// points south and west of every corner of the cells. The grid is rows of
// cells south to north, each row the same number of columns round the
// circle, so a square's columns may wrap past the last to the first.
#ifndef AIRDIST_DISTANCE_CELL_COUNTS_H_
#define AIRDIST_DISTANCE_CELL_COUNTS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace airdist {

class CellCounts {
 public:
  CellCounts() = default;
  // Over `rows` x `columns` cells (both 1 or more), point i in cell
  // cells[i] (row x columns + column) and group groups[i] (0 to 7); the
  // spans are as long as each other.
  CellCounts(int rows, int columns, std::span<const size_t> cells,
             std::span<const uint8_t> groups);

  // The points of `groups` (bit g for group g), less point `excluded`
  // (an index, or -1 for none), in the square of the cells within `ring`
  // (0 or more) rows and columns of the cell at `row`, `column`: the rows
  // within the grid, the columns round the circle, at most a turn of them.
  size_t InSquare(int row, int column, int ring, uint8_t groups,
                  long excluded) const;

 private:
  int rows_ = 0;
  int columns_ = 0;
  // A plane of (rows_ + 1) x (columns_ + 1) counts a group, planes_ of
  // them (one past the largest group): at row r, column c, the group's
  // points in the cells south of row r and west of column c.
  std::vector<uint32_t> below_;
  int planes_ = 0;
  std::vector<uint32_t> cell_of_;  // by the points' indices
  std::vector<uint8_t> group_of_;
};

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_CELL_COUNTS_H_
