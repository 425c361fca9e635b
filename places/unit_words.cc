#include "places/unit_words.h"

#include <string>

#include "places/message_text.h"
#include "support/text.h"

namespace airdist {

std::optional<LengthUnit> UnitOfWord(std::string_view word) {
  const Text upper = UpperCase(word);
  if (upper == "KM") return LengthUnit::kKilometers;
  if (upper == "MI") return LengthUnit::kStatuteMiles;
  if (upper == "NMI") return LengthUnit::kNauticalMiles;
  return std::nullopt;
}

std::string_view UnitWord(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::kStatuteMiles:
      return "mi";
    case LengthUnit::kNauticalMiles:
      return "nmi";
    case LengthUnit::kKilometers:
      break;
  }
  return "km";
}

bool UnitChoice::IsDefault() const {
  const UnitChoice all;
  if (size_ != all.size_) return false;
  for (size_t i = 0; i < size_; ++i) {
    if (units_[i] != all.units_[i]) return false;
  }
  return true;
}

size_t UnitChoice::AlongIndex() const {
  for (size_t i = 0; i < size_; ++i) {
    if (units_[i] == LengthUnit::kKilometers) return Index(i);
  }
  return Index(0);
}

bool UnitChoice::Add(LengthUnit unit) {
  for (size_t i = 0; i < size_; ++i) {
    if (units_[i] == unit) return false;
  }
  // Three distinct units are all there are, so there is room.
  units_[size_++] = unit;
  return true;
}

UnitsReading ReadUnits(std::string_view text) {
  UnitsReading reading;
  reading.units.size_ = 0;
  std::string_view rest = text;
  for (;;) {
    const size_t comma = rest.find(',');
    const std::string_view word = rest.substr(0, comma);
    const std::optional<LengthUnit> unit = UnitOfWord(word);
    if (!unit) {
      reading.status = Status::Failed(
          "takes km, mi or nmi, comma-separated, as km or mi,km, not " +
          QuotedForMessage(text));
      break;
    }
    if (!reading.units.Add(*unit)) {
      reading.status = Status::Failed(
          "names " + QuotedForMessage(UnitWord(*unit)) + " twice");
      break;
    }
    if (comma == std::string_view::npos) return reading;
    rest.remove_prefix(comma + 1);
  }
  reading.units = UnitChoice();
  return reading;
}

}  // namespace airdist
