// The places a map has drawn (the geojson's Points, the svg's dots), so
// that each is drawn once however often it comes: a row of the table by
// its number, a position by its stored singles, as a batch
// keeps them (place.h, leg.h). Two positions written apart but stored
// alike (51.5,0 and 51.5N 0E) are one place, its name the first's; a row
// and a position at the same place stay two.
#ifndef AIRDIST_FORMATS_PLACES_DRAWN_H_
#define AIRDIST_FORMATS_PLACES_DRAWN_H_

#include <bitset>
#include <cstdint>
#include <unordered_set>

#include "cities/city_table.h"

namespace airdist {

class PlacesDrawn {
 public:
  // True the first time `city`'s place comes, which is then drawn.
  bool First(const CityRecord& city);

 private:
  std::bitset<kCityCount + 1> rows_;
  // Positions by their singles' bits; grows with the distinct positions.
  std::unordered_set<uint64_t> positions_;
};

}  // namespace airdist

#endif  // AIRDIST_FORMATS_PLACES_DRAWN_H_
