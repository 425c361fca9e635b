#include "cli/option_values.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace airdist {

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

}  // namespace airdist
