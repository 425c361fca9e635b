#include "formats/json_figure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "formats/json_text.h"
#include "formats/number_text.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

// Whether `text` is digits only, or digits and points with `points`. A
// loop of its own: find_first_not_of looks each byte up in the set by a
// call.
bool OnlyDigits(std::string_view text, bool points) {
  for (const char c : text) {
    if (!(c >= '0' && c <= '9') && !(points && c == '.')) return false;
  }
  return true;
}

}  // namespace

Json FigureNumber(const Text& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (text.find('.') == Text::npos && std::fabs(value) < 1e15) {
    return Json(static_cast<int64_t>(value));
  }
  return Json(value);
}

Json PointDegrees(double degrees) {
  return FigureNumber(ShortestDegrees(static_cast<float>(degrees)));
}

Text FigureJson(const Text& text) { return JsonText(FigureNumber(text)); }

char* FigureJsonInPlace(char* text, char* end, int places) {
  const std::string_view written(text, static_cast<size_t>(end - text));
  const auto dumped = [&] {
    const Text json = FigureJson(Text(written));
    return std::copy(json.begin(), json.end(), text);
  };
  if (places == 0) {
    // A whole number below 10^15 is the integer it is written as.
    if (written.empty() || written.size() > 15 || !OnlyDigits(written, false)) {
      return dumped();
    }
    return end;
  }
  const size_t point = written.find('.');
  // Below 10^-4 a double is written with an exponent.
  const bool tiny = places > 4 && written.substr(0, 6) == "0.0000";
  const bool in_range =
      (places != 4 && places <= kMostDecimals && point >= 1 && point <= 5 &&
       !tiny) ||
      (places == 4 && point >= 1 &&
       (point < 3 || (point == 3 && written.substr(0, 3) < "360")));
  if (!in_range || written.size() != point + 1 + static_cast<size_t>(places) ||
      !OnlyDigits(written, true)) {
    return dumped();
  }
  // At most 15 significant digits read back as the double whose shortest
  // text they are, without the zeros at their end; JSON keeps one decimal.
  char* const last_kept = text + point + 2;
  while (end > last_kept && end[-1] == '0') --end;
  return end;
}

}  // namespace airdist
