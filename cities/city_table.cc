#include "cities/city_table.h"

#include <cstddef>
#include <string_view>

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
  table.names.Clear();
  table.latitudes.fill(0.0f);
  table.longitudes.fill(0.0f);
}

namespace {

// The one loop that fills a table from the built-in city list, at run time
// and at compile time alike: the same reads and conversions, each
// coordinate rounded to single as it is stored. `checks` holds what
// differs: the run-time errors there, and at compile time failures of the
// build (an empty name, a coordinate whose parse would need exp2l).
template <typename Checks>
constexpr void FillFromList(CityTable& table, LetterIndex& letter_index,
                            const Checks& checks) {
  CityListReader list;
  // The letter whose block is still open; 64 + letter is its code.
  int16_t letter = 1;
  for (int16_t i = 1; i <= kCityCount; ++i) {
    const size_t n = static_cast<size_t>(i);
    table.names.Set(n, list.TakeStoredText());
    table.latitudes[n] = static_cast<float>(list.TakeStoredNumber());
    checks.LatitudeRead();
    table.longitudes[n] = static_cast<float>(list.TakeStoredNumber());
    checks.LongitudeRead();
    // The first name of a later letter closes the open block and every
    // block it skips, each ending just before it.
    while (checks.FirstCode(table.names[n]) > letter + 64) {
      letter_index[static_cast<size_t>(letter)] = static_cast<int16_t>(i - 1);
      ++letter;
    }
  }
  // The last names begin with Z, so only this closes the block of Z.
  letter_index[26] = kCityCount;
}

struct RunTimeChecks {
  void LatitudeRead() const { StatementEndCheck(ErrorPosition::kFillLatitude); }
  void LongitudeRead() const {
    StatementEndCheck(ErrorPosition::kFillLongitude);
  }
  int FirstCode(std::string_view name) const {
    return airdist::FirstCode(name, ErrorPosition::kFillLetterIndex);
  }
};

struct CompileTimeChecks {
  constexpr void LatitudeRead() const {}
  constexpr void LongitudeRead() const {}
  constexpr int FirstCode(std::string_view name) const {
    if (name.empty()) throw "a city without a name";
    return static_cast<unsigned char>(name.front());
  }
};

constexpr BuiltInCities BuildBuiltInCities() {
  BuiltInCities cities;
  FillFromList(cities.table, cities.letter_index, CompileTimeChecks{});
  return cities;
}

constexpr BuiltInCities kBuiltInCities = BuildBuiltInCities();
constexpr NameIndex kBuiltInNameIndex = BuildNameIndex(kBuiltInCities.table);

}  // namespace

void FillCityTable(CityTable& table, LetterIndex& letter_index) {
  FillFromList(table, letter_index, RunTimeChecks{});
}

const BuiltInCities& LoadBuiltInCities() { return kBuiltInCities; }

const NameIndex& BuiltInNameIndex() { return kBuiltInNameIndex; }

}  // namespace airdist
