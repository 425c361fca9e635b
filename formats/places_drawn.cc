#include "formats/places_drawn.h"

#include <bit>
#include <cstddef>

namespace airdist {

bool PlacesDrawn::First(const CityRecord& city) {
  switch (city.kind) {
    case PlaceKind::kRow: {
      const size_t n = static_cast<size_t>(city.number);
      if (n >= rows_.size() || rows_[n]) return false;
      rows_[n] = true;
      return true;
    }
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:  // drawn once for its position, as a position
      break;
  }
  // -0 and +0 store the same place: + 0.0f makes both +0.
  const uint64_t key = uint64_t{std::bit_cast<uint32_t>(city.latitude + 0.0f)}
                           << 32 |
                       std::bit_cast<uint32_t>(city.longitude + 0.0f);
  return positions_.insert(key).second;
}

}  // namespace airdist
