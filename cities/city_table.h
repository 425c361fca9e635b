// The city table: 337 cities numbered by CityNumber 1 to kCityCount, held
// as three parallel tables, and the LetterIndex that cuts the table into
// one block of consecutive CityNumbers for each letter A to Z. The
// program's table is made at compile time and only read; the same list,
// filled at run time, is its oracle.
#ifndef AIRDIST_CITIES_CITY_TABLE_H_
#define AIRDIST_CITIES_CITY_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

// A place's coordinates as the table stores them: single-precision
// degrees, north and WEST positive. The distance arithmetic starts from
// these singles, so they are handed on as they are, never widened first.
struct StoredPosition {
  float latitude = 0;
  float longitude = 0;

  // The singles widened to double, the longitude turned east positive (a
  // longitude of 0 stays +0).
  GeoPosition Position() const;
};

// What a place is. Code whose behaviour differs by kind switches on it
// with no default, so the compiler (-Wswitch) names every such spot when a
// kind is added.
enum class PlaceKind : uint8_t {
  kRow,       // a row of the table, known by its CityNumber
  kPosition,  // degrees written on the command line: no number, no row
  kAirport,   // an airport of the command line's airport table, by code
};

// A place: most often one row of the table, its name of 4 to 16
// characters (A to Z, blank, '.', '-'), latitude and longitude in degrees
// as stored, north and west positive, and its CityNumber (0 for a city
// made up by a test). A position is held alike, its number 0 and of no
// meaning; an airport too, its name its code and its number its index in
// the airport table (airports/airport_table.h).
struct CityRecord {
  Text name;
  float latitude = 0;
  float longitude = 0;
  int16_t number = 0;
  PlaceKind kind = PlaceKind::kRow;

  // The two stored singles, as they are.
  StoredPosition Stored() const { return {latitude, longitude}; }

  // Stored().Position().
  GeoPosition Position() const;
};

// The names of a table's entries, their bytes held in the table itself:
// a table of views would hold a pointer for each name, and the program's
// table, made at compile time, would have 337 pointers written by the
// relocation at every start (some 8 KiB of pages written). Each name is
// at most kLongestName bytes.
class CityNames {
 public:
  static constexpr size_t kEntries = static_cast<size_t>(kCityCount) + 1;
  static constexpr size_t kLongestName = 16;

  static constexpr size_t size() { return kEntries; }
  // Entry n's name, a view of the table's own bytes: it lasts as long as
  // the table.
  constexpr std::string_view operator[](size_t n) const {
    return std::string_view(text_.data() + offsets_[n], lengths_[n]);
  }
  // Sets entry n's name, its bytes copied in after those set before (each
  // entry set once between clears).
  constexpr void Set(size_t n, std::string_view name) {
    for (size_t i = 0; i < name.size(); ++i) text_[used_ + i] = name[i];
    offsets_[n] = static_cast<uint16_t>(used_);
    lengths_[n] = static_cast<uint8_t>(name.size());
    used_ += name.size();
  }
  // Every name empty.
  constexpr void Clear() {
    offsets_.fill(0);
    lengths_.fill(0);
    used_ = 0;
  }
  // Equal when every entry's name is.
  friend constexpr bool operator==(const CityNames& a, const CityNames& b) {
    for (size_t n = 0; n < kEntries; ++n) {
      if (a[n] != b[n]) return false;
    }
    return true;
  }

 private:
  std::array<char, kEntries * kLongestName> text_{};
  std::array<uint16_t, kEntries> offsets_{};
  std::array<uint8_t, kEntries> lengths_{};
  size_t used_ = 0;
};

// Entries 0 to kCityCount. Entry 0 is never filled: it keeps the empty
// name and +0 coordinates. A name lasts as long as the table.
struct CityTable {
  static constexpr size_t kEntries = CityNames::kEntries;
  CityNames names;
  std::array<float, kEntries> latitudes{};
  std::array<float, kEntries> longitudes{};

  // The row of `number`, 0 to kCityCount.
  CityRecord Record(int16_t number) const;
};

// Entry k (1 is A, 26 is Z) is the CityNumber of the last city in the
// block of letter k, whose block runs from entry k-1 plus 1 to entry k
// (empty when the two are equal). Entry 0 is 0.
using LetterIndex = std::array<int16_t, 27>;

// Sets the entries 0 to kCityCount of the three tables: every name empty,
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

// The table and letter index of the built-in city list, made at compile
// time by the same reading and parsing as FillCityTable, and the same in
// every bit as a table reserved and filled by it. Costs nothing at run time
// and prints nothing.
const BuiltInCities& LoadBuiltInCities();

}  // namespace airdist

#endif  // AIRDIST_CITIES_CITY_TABLE_H_
