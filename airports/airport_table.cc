#include "airports/airport_table.h"

#include <algorithm>
#include <cstddef>

namespace airdist {

Airport AirportTable::Record(int i) const {
  const AirportRow& row = data_.rows[static_cast<size_t>(i)];
  const std::string_view names(data_.names, data_.names_size);
  return {std::string_view(row.iata),
          std::string_view(row.icao),
          names.substr(row.name, row.name_size),
          names.substr(row.city, row.city_size),
          std::string_view(row.country),
          row.latitude,
          row.longitude};
}

int AirportTable::Find(std::string_view code) const {
  // Both orders are the codes' bytes, so a binary search finds a code in
  // some 14 steps without building anything at start.
  const AirportRow* const rows = data_.rows;
  if (code.size() == 3) {
    const AirportRow* end = rows + data_.row_count;
    const AirportRow* row = std::lower_bound(
        rows, end, code, [](const AirportRow& r, std::string_view c) {
          // Rows without an IATA code come last, after every code.
          return r.iata[0] != '\0' && std::string_view(r.iata) < c;
        });
    if (row != end && std::string_view(row->iata) == code) {
      return static_cast<int>(row - rows);
    }
  } else if (code.size() == 4) {
    const int16_t* const begin = data_.by_icao;
    const int16_t* const end = begin + data_.icao_count;
    const int16_t* row = std::lower_bound(
        begin, end, code, [rows](int16_t r, std::string_view c) {
          return std::string_view(rows[static_cast<size_t>(r)].icao) < c;
        });
    if (row != end &&
        std::string_view(rows[static_cast<size_t>(*row)].icao) == code) {
      return *row;
    }
  }
  return -1;
}

const AirportTable& BuiltInAirports() {
  static const AirportTable table(BuiltInAirportData());
  return table;
}

}  // namespace airdist
