#include "numbers/shortest_text.h"

#include <charconv>

namespace airdist {
namespace {

// The shortest fixed-notation text that reads back as `value`. The buffer
// holds the longest of a double (a subnormal's "-0.000...", 2 + 323 + 17
// characters with its sign), so to_chars never runs out of room.
template <typename Value>
Text ShortestFixed(Value value) {
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return Text();
  return Text(text, result.ptr);
}

}  // namespace

Text ShortestDegrees(float degrees) {
  char text[kShortestDegreesRoom];
  return Text(text, WriteShortestDegrees(degrees, text));
}

char* WriteShortestDegrees(float degrees, char* at) {
  if (degrees == 0) {
    *at = '0';
    return at + 1;
  }
  return std::to_chars(at, at + kShortestDegreesRoom, degrees,
                       std::chars_format::fixed)
      .ptr;
}

Text ShortestDecimal(double value) { return ShortestFixed(value); }

}  // namespace airdist
