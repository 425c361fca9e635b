#include "dialogue/prepared_cities.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace airdist {

const SphereCity& PreparedCities::Prepare(int16_t number,
                                          const RadianPosition& radians) {
  if (!cities_) cities_ = std::make_unique<SphereCity[]>(kCityCount + 1);
  const size_t n = static_cast<size_t>(number);
  SphereCity& city = cities_[n];
  if (!std::isfinite(radians.latitude) || !std::isfinite(radians.longitude)) {
    // Not kept: PrepareSphereCity raises its invalid operation each time.
    city = PrepareSphereCity(radians);
    kept_[n] = false;
    return city;
  }
  // Compared as bits: a NaN is then its own and 0 is not -0.
  if (!kept_[n] ||
      std::bit_cast<uint32_t>(city.latitude) !=
          std::bit_cast<uint32_t>(radians.latitude) ||
      std::bit_cast<uint32_t>(city.longitude) !=
          std::bit_cast<uint32_t>(radians.longitude)) {
    city = PrepareSphereCity(radians);
    kept_[n] = true;
  }
  return city;
}

}  // namespace airdist
