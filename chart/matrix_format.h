// The table of distances between every pair of places (--matrix), the
// place of a row the origin and the place of a column the destination, in
// one unit:
//   text: a printed mileage chart, a page of at most 80 columns for each
//         block of columns: a title ("DISTANCES IN KILOMETERS", "... ON
//         THE ELLIPSOID", "  PAGE 2 OF 49" when there are more), the
//         columns' names over them, each broken at its blanks into lines
//         as wide as a cell, then a row for each place, its name down the
//         side, each distance by the dialogue's picture; a blank line
//         between pages;
//   csv:  a header of the unit's column name (kilometers, statute_miles or
//         nautical_miles) and the names, then a row for each place: its
//         name and the distances, as the csv format writes a leg's;
//   json: one object on one line: {"model":"sphere","unit":"kilometers",
//         "names":[...],"rows":[[0.0,339.7],[339.7,0.0]]}.
// Every cell is measured as it is written and a row is written as soon as
// it is made, so the memory is that of the names, not of the pairs.
#ifndef AIRDIST_CHART_MATRIX_FORMAT_H_
#define AIRDIST_CHART_MATRIX_FORMAT_H_

#include <cstddef>
#include <span>

#include "cities/city_table.h"
#include "console/byte_sink.h"
#include "distance/direct.h"
#include "distance/model.h"

namespace airdist {

struct MatrixTable {
  std::span<const CityRecord> places;  // the rows and, in order, the columns
  Model model = Model::kSphere;
  LengthUnit unit = LengthUnit::kKilometers;
  int decimals = 1;  // of the distances, 0 to 9
  // The line the cells are measured along, and whether --line named it:
  // the text's title says a rhumb line, the json names a named line.
  LineKind line = LineKind::kGreatCircle;
  bool line_named = false;
};

// What a writer measures the cells by.
class MatrixCells {
 public:
  virtual ~MatrixCells() = default;
  // From place `from` to place `to`, in the table's unit, unrounded.
  virtual long double Distance(size_t from, size_t to) = 0;
  // True once the rest would be written in vain; looked at between rows.
  virtual bool Stopped() const { return false; }
};

// The longest line of the text format: a page's width.
inline constexpr size_t kMatrixPageColumns = 80;

void WriteMatrixText(const MatrixTable& table, MatrixCells& cells,
                     ByteSink& sink);
void WriteMatrixCsv(const MatrixTable& table, MatrixCells& cells,
                    ByteSink& sink);
void WriteMatrixJson(const MatrixTable& table, MatrixCells& cells,
                     ByteSink& sink);

}  // namespace airdist

#endif  // AIRDIST_CHART_MATRIX_FORMAT_H_
