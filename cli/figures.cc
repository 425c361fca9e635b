#include "cli/figures.h"

#include <charconv>
#include <cstddef>
#include <string>

#include "console/picture.h"

namespace airdist {
namespace {

constexpr int kIntegerPositions = 15;

}  // namespace

Text FixedDecimals(long double value, int places) {
  Picture picture;
  picture.SetPicture(std::string(kIntegerPositions, '#') + "." +
                     std::string(static_cast<size_t>(places), '#'));
  Text text = picture.FormatNumber(value);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

Text ShortestDegrees(float degrees) {
  if (degrees == 0) return "0";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, degrees,
                                    std::chars_format::fixed);
  return Text(text, result.ptr);
}

}  // namespace airdist
