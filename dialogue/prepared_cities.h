// The table's cities made ready for the sphere's legs, each on its first
// leg and then kept: the dialogue measures every cycle between two of 337
// cities, and a city's sine and cosine of latitude (PrepareSphereCity) are
// most of a leg's arithmetic.
#ifndef AIRDIST_DIALOGUE_PREPARED_CITIES_H_
#define AIRDIST_DIALOGUE_PREPARED_CITIES_H_

#include <cstdint>
#include <memory>

#include "cities/city_table.h"
#include "distance/sphere.h"

namespace airdist {

class PreparedCities {
 public:
  // PrepareSphereCity(radians), bit for bit: kept for `number` (0 to
  // kCityCount) and given again while the same radians come with it, made
  // anew (and kept) when other radians do. PrepareSphereCity raises no
  // watched flag on finite radians, so a kept city skips no fault; radians
  // not finite are never kept.
  const SphereCity& Prepare(int16_t number, const RadianPosition& radians);

 private:
  struct Kept {
    SphereCity city;
    bool kept = false;
  };
  // Made at the first Prepare: the start does no work for it, and its
  // stack holds no more than a pointer.
  std::unique_ptr<Kept[]> cities_;
};

}  // namespace airdist

#endif  // AIRDIST_DIALOGUE_PREPARED_CITIES_H_
