// The output formats: one row each, with all the command line knows of a
// format. A new format is its writers' file pair, its enumerator and its
// row; ParseOptions, its messages and the command read the rest from here
// (and format_table_test holds the usage, the manual and the completion to
// the names).
#ifndef AIRDIST_CLI_FORMAT_TABLE_H_
#define AIRDIST_CLI_FORMAT_TABLE_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "chart/matrix_format.h"
#include "console/byte_sink.h"
#include "formats/fast_rows.h"
#include "formats/writers.h"
#include "reports/direct_format.h"

namespace airdist {

enum class Format { kText, kCsv, kJson, kGeoJson, kSvg };

struct FormatRow {
  Format format;
  std::string_view name;  // as --format takes it
  // Draws each leg as a line through its points, kGeoJsonPoints of them
  // unless --points or --step says; the others list points only when asked.
  bool draws_lines;
  // Writers into a sink, which must outlive them.
  std::unique_ptr<LegWriter> (*make_leg_writer)(ByteSink& sink,
                                                const LegLayout& layout);
  std::unique_ptr<ListWriter> (*make_list_writer)(ByteSink& sink);
  // The direct problem's writer; nullptr where the format serves no
  // --direct.
  void (*write_direct)(const DirectLeg& leg, int decimals, ByteSink& sink);
  // Writes only the units --units chooses.
  bool chooses_units;
  // The table of distances' writer (--matrix); nullptr for none.
  void (*write_matrix)(const MatrixTable& table, MatrixCells& cells,
                       ByteSink& sink);
  // The batch's common rows (fast_rows.h) at `decimals`; nullptr where the
  // format has none, and its batch takes the LegWriter alone.
  std::unique_ptr<FastRows> (*make_fast_rows)(ByteSink& sink,
                                              int decimals) = nullptr;
};

// Every row, in the order of the enumerators (the order of every list of
// the names).
std::span<const FormatRow> FormatRows();

const FormatRow& RowOf(Format format);

// The row named `name`, exactly; nullptr for none.
const FormatRow* FindFormat(std::string_view name);

// The names of the rows that pass `keep`, in order, as a message lists
// them: "a", "a or b", "a, b or c".
std::string FormatNames(bool (*keep)(const FormatRow& row) =
                            [](const FormatRow&) { return true; });

// Writers into `sink`, which must outlive them. The geojson and svg formats
// always draw the points and the table as a point for each row.
std::unique_ptr<LegWriter> MakeLegWriter(Format format, ByteSink& sink,
                                         const LegLayout& layout = {});
std::unique_ptr<ListWriter> MakeListWriter(Format format, ByteSink& sink);

}  // namespace airdist

#endif  // AIRDIST_CLI_FORMAT_TABLE_H_
