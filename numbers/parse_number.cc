#include "numbers/parse_number.h"

#include <cstdint>

namespace airdist {
namespace {

constexpr unsigned kMaxBasedValue = 65535;

// The value of c as a digit of 0-9, A-F or a-f; 16 for anything else.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 16;
}

ParsedNumber NotANumber() { return ParsedNumber{}; }

}  // namespace

ParsedNumber ParseBasedNumber(const char* chars, size_t count) {
  size_t i = 1;  // past the "&"
  int base = 8;
  if (i < count) {
    switch (chars[i]) {
      case 'H':
      case 'h':
        base = 16;
        ++i;
        break;
      case 'O':
      case 'o':
      case 'Q':
      case 'q':
        base = 8;
        ++i;
        break;
      case 'B':
      case 'b':
        base = 2;
        ++i;
        break;
      default:  // base 8, and the character is read as its first digit
        break;
    }
  }
  const size_t first_digit = i;
  unsigned value = 0;
  for (; i < count; ++i) {
    const int digit = DigitValue(chars[i]);
    if (digit >= base) break;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (value > kMaxBasedValue) return NotANumber();
  }
  if (i == first_digit) return NotANumber();
  ParsedNumber result;
  result.value = static_cast<int16_t>(static_cast<uint16_t>(value));
  result.end = i;
  result.notANumber = false;
  return result;
}

}  // namespace airdist
