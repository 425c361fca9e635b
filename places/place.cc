#include "places/place.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "places/airport_place.h"
#include "places/position_text.h"

namespace airdist {

namespace {

// ReadPlace of a trimmed text that does not look like a position: a row,
// or an airport by its code where no name claims the text, or by "@".
// With `airports_hinted`, a miss that no name comes near names the
// airports that hold the text instead (a search of the whole airport
// table, so not for each field of a batch).
PlaceReading ReadRow(const CityTable& table, const CityResolver& resolver,
                     std::string_view text, bool airports_hinted) {
  PlaceReading reading;
  if (auto airport = ReadExplicitAirport(text)) {
    if (airport->first >= 0) reading.place = AirportRecord(airport->first);
    reading.status = std::move(airport->second);
    return reading;
  }
  int16_t number = resolver.Find(text);
  if (number == 0) {
    // A code no name begins (an ambiguous beginning is a name's too).
    if (const std::optional<int> airport = AirportOfCode(text);
        airport && resolver.WithPrefix(text).empty()) {
      reading.place = AirportRecord(*airport);
      return reading;
    }
    Resolution resolved = resolver.Resolve(text);
    number = resolved.number;
    if (airports_hinted && number == 0) {
      AddAirportHint(text, resolved.status);
    }
    reading.status = std::move(resolved.status);
  }
  if (number != 0) reading.place = table.Record(number);
  return reading;
}

}  // namespace

PlaceReading ReadPlace(const CityTable& table, const CityResolver& resolver,
                       std::string_view text) {
  text = TrimBlanks(text);
  if (!LooksLikePosition(text) || IsExplicitAirport(text)) {
    return ReadRow(table, resolver, text, true);
  }
  PlaceReading reading;
  PositionReading position = ReadPosition(text);
  reading.place = std::move(position.place);
  reading.status = std::move(position.status);
  return reading;
}

PlaceReading PlaceReader::Read(std::string_view text) {
  text = TrimBlanks(text);
  if (!LooksLikePosition(text) || IsExplicitAirport(text)) {
    return ReadRow(table_, resolver_, text, false);
  }
  if (kept_.empty()) kept_.resize(kKeptSlots);
  // FNV-1a, its top bits the first slot, then the next slots in turn; at
  // most half the slots are taken, so a free one ends the search.
  uint64_t hash = 0xCBF29CE484222325u;
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  }
  size_t i = hash >> (64 - std::countr_zero(kKeptSlots));
  for (; !kept_[i].text.empty(); i = (i + 1) % kKeptSlots) {
    if (kept_[i].text == text) return {kept_[i].place, {}};
  }
  PositionReading position = ReadPosition(text);
  if (!position.status.ok()) return {{}, std::move(position.status)};
  if (kept_count_ < kKeptSlots / 2) {
    ++kept_count_;
    kept_[i] = {std::string(text), position.place};
  }
  return {std::move(position.place), {}};
}

}  // namespace airdist
