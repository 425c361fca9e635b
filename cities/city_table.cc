#include "cities/city_table.h"

#include <cstddef>

#include "cities/city_list.h"
#include "cities/name_index.h"
#include "support/error_position.h"
#include "support/run_time_error.h"

namespace airdist {

CityRecord CityTable::Record(int16_t number) const {
  const size_t n = static_cast<size_t>(number);
  return CityRecord{Text(names[n]), latitudes[n], longitudes[n], number};
}

GeoPosition StoredPosition::Position() const {
  return {static_cast<double>(latitude), 0.0 - static_cast<double>(longitude)};
}

GeoPosition CityRecord::Position() const { return Stored().Position(); }

void ReserveCityTable(CityTable& table) {
  table.names.fill(std::string_view());
  table.latitudes.fill(0.0f);
  table.longitudes.fill(0.0f);
}

void FillCityTable(CityTable& table, LetterIndex& letter_index) {
  CityListReader list;
  // The letter whose block is still open; 64 + letter is its code.
  int16_t letter = 1;
  for (int16_t i = 1; i <= kCityCount; ++i) {
    const size_t n = static_cast<size_t>(i);
    table.names[n] = list.TakeStoredText();
    table.latitudes[n] = static_cast<float>(list.TakeStoredNumber());
    StatementEndCheck(ErrorPosition::kFillLatitude);
    table.longitudes[n] = static_cast<float>(list.TakeStoredNumber());
    StatementEndCheck(ErrorPosition::kFillLongitude);
    // The first name of a later letter closes the open block and every
    // block it skips, each ending just before it.
    while (FirstCode(table.names[n], ErrorPosition::kFillLetterIndex) >
           letter + 64) {
      letter_index[static_cast<size_t>(letter)] = static_cast<int16_t>(i - 1);
      ++letter;
    }
  }
  // The last names begin with Z, so only this closes the block of Z.
  letter_index[26] = kCityCount;
}

namespace {

// FillCityTable at compile time: the same reads and conversions, each
// coordinate rounded to single as it is stored. The checks that raise
// run-time errors there make the build fail here (an empty name, a
// coordinate whose parse would need exp2l).
constexpr BuiltInCities BuildBuiltInCities() {
  BuiltInCities cities;
  CityListReader list;
  int16_t letter = 1;
  for (int16_t i = 1; i <= kCityCount; ++i) {
    const size_t n = static_cast<size_t>(i);
    const std::string_view name = list.TakeStoredText();
    cities.table.names[n] = name;
    cities.table.latitudes[n] = static_cast<float>(list.TakeStoredNumber());
    cities.table.longitudes[n] = static_cast<float>(list.TakeStoredNumber());
    if (name.empty()) throw "a city without a name";
    while (static_cast<unsigned char>(name.front()) > letter + 64) {
      cities.letter_index[static_cast<size_t>(letter)] =
          static_cast<int16_t>(i - 1);
      ++letter;
    }
  }
  cities.letter_index[26] = kCityCount;
  return cities;
}

constexpr BuiltInCities kBuiltInCities = BuildBuiltInCities();
constexpr NameIndex kBuiltInNameIndex = BuildNameIndex(kBuiltInCities.table);

}  // namespace

const BuiltInCities& LoadBuiltInCities() { return kBuiltInCities; }

const NameIndex& BuiltInNameIndex() { return kBuiltInNameIndex; }

}  // namespace airdist
