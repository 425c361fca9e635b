#include "dialogue/prepared_cities.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace airdist {

const SphereCity& PreparedCities::Prepare(int16_t number,
                                          const RadianPosition& radians) {
  if (!cities_) cities_ = std::make_unique<Kept[]>(kCityCount + 1);
  const size_t n = static_cast<size_t>(number);
  Kept& kept = cities_[n];
  SphereCity& city = kept.city;
  if (!std::isfinite(radians.latitude) || !std::isfinite(radians.longitude)) {
    // Not kept: PrepareSphereCity raises its invalid operation each time.
    city = PrepareSphereCity(radians);
    kept.kept = false;
    return city;
  }
  // Compared as bits: 0 is not -0.
  if (!kept.kept ||
      std::bit_cast<uint32_t>(city.latitude) !=
          std::bit_cast<uint32_t>(radians.latitude) ||
      std::bit_cast<uint32_t>(city.longitude) !=
          std::bit_cast<uint32_t>(radians.longitude)) {
    city = PrepareSphereCity(radians);
    kept.kept = true;
  }
  return city;
}

}  // namespace airdist
