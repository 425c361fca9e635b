#include "formats/csv_columns.h"

#include <cstddef>

namespace airdist {

Text CsvHeader(bool lines, bool points, const UnitChoice& units, bool track) {
  Text header;
  AppendRow(
      lines, points, units.size(), track,
      [&](Column column, Text& line) {
        const size_t unit = static_cast<size_t>(column) -
                            static_cast<size_t>(Column::kFirstUnit);
        if (unit < units.size()) {
          line += kUnitFieldNames[units.Index(unit)];
          return;
        }
        if (column == Column::kPointKilometers) {
          line += "point_";
          line += kUnitFieldNames[units.AlongIndex()];
          return;
        }
        for (const ColumnName& named : kColumns) {
          if (named.column == column) line += named.name;
        }
      },
      header);
  return header;
}

}  // namespace airdist
