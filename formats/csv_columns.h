// The columns of the csv format (csv_format.h), in their order: their one
// list, when each is there, the header row of their names, and a row
// walked over the list field by field.
#ifndef AIRDIST_FORMATS_CSV_COLUMNS_H_
#define AIRDIST_FORMATS_CSV_COLUMNS_H_

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "formats/leg_fields.h"
#include "places/unit_words.h"
#include "support/text.h"

namespace airdist {

// A leg writer's columns, in their order.
enum class Column {
  kLine,
  kOriginNumber,
  kOrigin,
  kDestinationNumber,
  kDestination,
  kArcDegrees,
  kFirstUnit,  // the distances, in the order of the units chosen
  kSecondUnit,
  kThirdUnit,
  kInitialCourse,
  kFinalCourse,
  kModel,
  kTrack,
  kPoint,
  kLatitude,
  kLongitude,
  kPointKilometers,
  kError,
};

struct ColumnName {
  Column column;
  std::string_view name;
  Shown shown;
};

// The one list of the columns: the header, a leg's row (in place), a
// point's and a total's rows and a bad line's row are all written from it.
inline constexpr ColumnName kColumns[] = {
    {Column::kLine, "line", Shown::kInBatch},
    {Column::kOriginNumber, "origin_number", Shown::kAlways},
    {Column::kOrigin, "origin", Shown::kAlways},
    {Column::kDestinationNumber, "destination_number", Shown::kAlways},
    {Column::kDestination, "destination", Shown::kAlways},
    {Column::kArcDegrees, "arc_degrees", Shown::kAlways},
    // Named by the unit chosen; these are the default's names.
    {Column::kFirstUnit, "statute_miles", Shown::kAlways},
    {Column::kSecondUnit, "nautical_miles", Shown::kTwoUnits},
    {Column::kThirdUnit, "kilometers", Shown::kThreeUnits},
    {Column::kInitialCourse, "initial_course", Shown::kAlways},
    {Column::kFinalCourse, "final_course", Shown::kAlways},
    {Column::kModel, "model", Shown::kAlways},
    {Column::kTrack, "track", Shown::kWithTrack},
    {Column::kPoint, "point", Shown::kWithPoints},
    {Column::kLatitude, "latitude", Shown::kWithPoints},
    {Column::kLongitude, "longitude", Shown::kWithPoints},
    // Named by the unit of distances along the leg, as a distance's name.
    {Column::kPointKilometers, "point_kilometers", Shown::kWithPoints},
    {Column::kError, "error", Shown::kInBatch},
};

// A row of the shown columns, each field by field(column, line), the
// fields between commas and the row ended by LF.
template <typename Field>
void AppendRow(bool lines, bool points, size_t units, bool track, Field field,
               Text& line) {
  bool first = true;
  for (const ColumnName& column : kColumns) {
    if (!IsShown(column.shown, lines, points, units, track)) continue;
    if (!first) line += ',';
    first = false;
    field(column.column, line);
  }
  line += '\n';
}

// AppendRow written at `out`, each field by field(column, out) returning
// its end; returns the row's end. Unrolled over the list, each column a
// constant, so that a leg's row costs no more than written out by hand.
template <typename Field>
[[gnu::always_inline]] inline char* WriteRow(bool lines, bool points,
                                             size_t units, bool track,
                                             Field field, char* out) {
  bool first = true;
  const auto one = [&](auto index) {
    constexpr ColumnName kColumn = kColumns[decltype(index)::value];
    if (!IsShown(kColumn.shown, lines, points, units, track)) return;
    if (!first) *out++ = ',';
    first = false;
    out = field(std::integral_constant<Column, kColumn.column>{}, out);
  };
  ForEachIndex<std::size(kColumns)>(one);
  *out++ = '\n';
  return out;
}

// The header row of the shown columns, each named as a leg's row fills it
// (a distance's by its unit, a point's distance by the unit along the
// leg), ended by LF.
Text CsvHeader(bool lines, bool points, const UnitChoice& units, bool track);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_CSV_COLUMNS_H_
