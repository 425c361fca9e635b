// The built-in CityList: the stored form of the city table, three text
// items for each city in CityNumber order (its name, its latitude, its
// longitude), read one item at a time from a read position.
#ifndef AIRDIST_CITIES_CITY_LIST_H_
#define AIRDIST_CITIES_CITY_LIST_H_

#include <cstddef>
#include <span>

#include "support/text.h"

namespace airdist {

// One city as stored. The coordinates are decimal texts in degrees, north
// and west positive: an optional '-', at most three digits, optionally a
// point and at most four digits. A text that occurs more than once (the
// twelve names that two rows share, the two coordinates of the ROME rows)
// is one array that every row holding it points to.
struct CityListRow {
  const char* name;
  const char* latitude;
  const char* longitude;
};

// The 337 rows, CityNumber 1 first.
std::span<const CityListRow> CityListRows();

// The number of items: three for each row.
inline constexpr size_t kCityListItems = 3 * 337;

// A read position over the items of the list, standing at the first item
// when made. Each take returns the item at the position and advances it by
// one; taking past the last item is a programming error.
class CityListReader {
 public:
  // The item as it is stored.
  Text TakeStoredText();

  // The value of the item by ParseNumber, in extended precision, after its
  // leading blanks, tabs and line feeds (the stored texts have none). The
  // caller rounds it to single when it stores it.
  long double TakeStoredNumber();

 private:
  const char* TakeItem();

  size_t position_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_CITIES_CITY_LIST_H_
