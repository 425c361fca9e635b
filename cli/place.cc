#include "cli/place.h"

#include <cstdint>
#include <utility>

#include "cli/position_text.h"

namespace airdist {

PlaceReading ReadPlace(const CityTable& table, const CityResolver& resolver,
                       std::string_view text) {
  PlaceReading reading;
  text = TrimBlanks(text);
  if (LooksLikePosition(text)) {
    PositionReading position = ReadPosition(text);
    reading.found = position.error.empty();
    reading.place = std::move(position.place);
    reading.error = std::move(position.error);
    return reading;
  }
  int16_t number = resolver.Find(text);
  if (number == 0) {
    Resolution resolved = resolver.Resolve(text);
    number = resolved.number;
    reading.error = std::move(resolved.error);
  }
  if (number != 0) {
    reading.place = table.Record(number);
    reading.found = true;
  }
  return reading;
}

}  // namespace airdist
