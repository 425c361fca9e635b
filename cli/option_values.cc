#include "cli/option_values.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>

#include "places/unit_words.h"

namespace airdist {

bool ParseKinds(std::string_view name, uint8_t* kinds) {
  if (name == "airports") {
    *kinds = kNearAirports;
  } else if (name == "cities") {
    *kinds = kNearCities;
  } else if (name == "all") {
    *kinds = kNearEveryKind;
  } else {
    return false;
  }
  return true;
}

bool ParseModel(std::string_view name, Model* model) {
  if (name == "sphere") {
    *model = Model::kSphere;
  } else if (name == "wgs84") {
    *model = Model::kWgs84;
  } else {
    return false;
  }
  return true;
}

bool ParseLine(std::string_view name, LineKind* line) {
  for (const LineKind kind : {LineKind::kGreatCircle, LineKind::kRhumb}) {
    if (name == LineName(kind)) {
      *line = kind;
      return true;
    }
  }
  return false;
}

bool ParseWhole(std::string_view text, int least, int most, int* number) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  int value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (value < least || value > most) return false;
  *number = value;
  return true;
}

bool ParseStep(std::string_view text, double least, double* kilometers) {
  const size_t point = text.find('.');
  const std::string_view digits = "0123456789";
  if (text.find_first_not_of(".0123456789") != std::string_view::npos ||
      text.find_first_of(digits) == std::string_view::npos ||
      (point != std::string_view::npos &&
       text.find('.', point + 1) != std::string_view::npos)) {
    return false;
  }
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (!(value >= least)) return false;
  *kilometers = value;
  return true;
}

bool ParseStepLength(std::string_view text, const double (&least)[3],
                     Length* length) {
  const size_t letter = text.find_first_not_of(".0123456789");
  LengthUnit unit = LengthUnit::kKilometers;
  if (letter != std::string_view::npos) {
    const std::optional<LengthUnit> named = UnitOfWord(text.substr(letter));
    if (!named) return false;
    unit = *named;
  }
  double value = 0;
  if (!ParseStep(text.substr(0, letter), least[UnitIndex(unit)], &value)) {
    return false;
  }
  *length = {value, unit};
  return true;
}

}  // namespace airdist
