#include "numbers/number_item.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace airdist {
namespace {

constexpr long double kLargestExactWhole = 4503599627370495.0L;  // 2^52 - 1

}  // namespace

Text NumberText(long double value) {
  if (value == 0) return " 0 ";
  const long double magnitude = std::fabs(value);
  // Room for a sign, 20 digits or a %g form of 16 digits, and the blank.
  char text[64];
  text[0] = std::signbit(value) ? '-' : ' ';
  size_t length = 1;
  if (magnitude <= kLargestExactWhole && magnitude == std::floor(magnitude)) {
    // Exact: the whole number converts to an integer without rounding.
    uint64_t whole = static_cast<uint64_t>(magnitude);
    char digits[20];
    size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    while (count > 0) text[length++] = digits[--count];
  } else {
    const int written =
        std::snprintf(text + 1, sizeof text - 1, "%.16Lg", magnitude);
    length += static_cast<size_t>(written);
  }
  text[length++] = ' ';
  return Text(text, length);
}

}  // namespace airdist
