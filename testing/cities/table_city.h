// Test support: cities of the real table, found by name.
#ifndef AIRDIST_TESTING_CITIES_TABLE_CITY_H_
#define AIRDIST_TESTING_CITIES_TABLE_CITY_H_

#include <gtest/gtest.h>

#include <string_view>

#include "cities/city_table.h"

namespace airdist {

inline const CityTable& FilledTable() {
  static const CityTable& table = LoadBuiltInCities().table;
  return table;
}

// The first row of that name; a name not in the table fails the test.
inline CityRecord TableCity(std::string_view name) {
  const CityTable& table = FilledTable();
  for (int16_t n = 1; n <= kCityCount; ++n) {
    if (table.names[static_cast<size_t>(n)] == name) return table.Record(n);
  }
  ADD_FAILURE() << "no city " << name;
  return {};
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_CITIES_TABLE_CITY_H_
