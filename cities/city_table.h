// The city table: 337 cities numbered by CityNumber 1 to kCityCount, held
// as three parallel tables, and the LetterIndex that cuts the table into
// one block of consecutive CityNumbers for each letter A to Z. Both are
// made once at start and only read afterwards.
#ifndef AIRDIST_CITIES_CITY_TABLE_H_
#define AIRDIST_CITIES_CITY_TABLE_H_

#include <array>
#include <cstdint>
#include <vector>

#include "support/text.h"

namespace airdist {

// The number of cities: the last CityNumber and the upper bound of the
// three tables.
inline constexpr int16_t kCityCount = 337;

// A position in the standard sign convention (ISO 6709): degrees, north
// and east positive.
struct GeoPosition {
  double latitude = 0;
  double longitude = 0;
};

// One row of the table: name of 4 to 16 characters (A to Z, blank, '.',
// '-'), latitude and longitude in degrees as stored, north and west
// positive, and its CityNumber (0 for a city made up by a test).
struct CityRecord {
  Text name;
  float latitude = 0;
  float longitude = 0;
  int16_t number = 0;

  // The stored singles widened to double, the longitude turned east
  // positive (a longitude of 0 stays +0).
  GeoPosition Position() const;
};

// Entries 0 to kCityCount once reserved. Entry 0 is never filled: it keeps
// the empty name and +0 coordinates.
struct CityTable {
  std::vector<Text> names;
  std::vector<float> latitudes;
  std::vector<float> longitudes;

  // The row of `number`, 0 to kCityCount.
  CityRecord Record(int16_t number) const;
};

// Entry k (1 is A, 26 is Z) is the CityNumber of the last city in the
// block of letter k, whose block runs from entry k-1 plus 1 to entry k
// (empty when the two are equal). Entry 0 is 0.
using LetterIndex = std::array<int16_t, 27>;

// Makes the entries 0 to kCityCount of the three tables: every name empty,
// every coordinate +0.
void ReserveCityTable(CityTable& table);

// Fills the entries 1 to kCityCount of a reserved table from the built-in
// city list, each coordinate rounded to single as it is stored, and builds
// `letter_index` (all 0 on entry). A city whose first letter comes before
// the open block joins that block. Prints nothing.
void FillCityTable(CityTable& table, LetterIndex& letter_index);

// The table and its letter index as the program uses them.
struct BuiltInCities {
  CityTable table;
  LetterIndex letter_index{};
};

// A table reserved and filled from the built-in city list, and its letter
// index: the one way the program makes its table. Prints nothing; the
// fill's arithmetic checks may raise their run-time errors.
BuiltInCities LoadBuiltInCities();

}  // namespace airdist

#endif  // AIRDIST_CITIES_CITY_TABLE_H_
