#include "airports/airport_table.h"

#include <algorithm>
#include <cstddef>

namespace airdist {
namespace {

// `code` as a number in base 26, A as 0; -1 for a byte outside A to Z.
int64_t CodeKey(std::string_view code) {
  int64_t key = 0;
  for (const char c : code) {
    if (c < 'A' || c > 'Z') return -1;
    key = key * 26 + (c - 'A');
  }
  return key;
}

}  // namespace

Airport AirportTable::Record(int i) const {
  const AirportRow& row = data_.rows[static_cast<size_t>(i)];
  const std::string_view names(data_.names, data_.names_size);
  return {std::string_view(row.iata),
          std::string_view(row.icao),
          names.substr(row.name, row.name_size),
          names.substr(row.city, row.city_size),
          std::string_view(row.country),
          row.latitude,
          row.longitude,
          row.kind};
}

int AirportTable::Find(std::string_view code) const {
  // A one-shot finds its codes touching few of the table's pages: a code
  // is a number, the IATA codes index a table, the ICAO codes a sorted
  // array of numbers, never the rows.
  if (code.size() != 3 && code.size() != 4) return -1;
  const int64_t key = CodeKey(code);
  if (key < 0) return -1;
  if (code.size() == 3) return data_.by_iata[static_cast<size_t>(key)];
  const uint32_t* const begin = data_.icao_keys;
  const uint32_t* const end = begin + data_.icao_count;
  const uint32_t* const found =
      std::lower_bound(begin, end, static_cast<uint32_t>(key));
  if (found == end || *found != key) return -1;
  return data_.by_icao[found - begin];
}

const AirportTable& BuiltInAirports() {
  static const AirportTable table(BuiltInAirportData());
  return table;
}

}  // namespace airdist
