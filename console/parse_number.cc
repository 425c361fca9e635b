/*
 * Reads the number at the front of a character range, picking one of two readers by the first
 * character alone: "&" leads to the based reader, anything else to the decimal one. Both move a
 * single index forward, checking it against count before each look at a character, and refuse by
 * returning a default ParsedNumber. The decimal reader collects an exact integer mantissa and
 * scales it just once, at the end, by a power from PowerOfTen.
 */
#include "console/parse_number.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "console/power_of_ten.h"

namespace airdist {
namespace {

static_assert(LDBL_MANT_DIG == 64,
              "a mantissa of 18 digits must be exact in long double");

// Eighteen digits stay below 10^18, which fits both int64_t and a 64-bit significand, so the
// mantissa is still exact when it is scaled.
constexpr int kMaxMantissaDigits = 18;
constexpr int kMaxExponentDigitsValue = 324;
constexpr int kMaxEffectiveExponent = 306;
constexpr unsigned kMaxBasedValue = 65535;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The value of c as a digit of 0-9, A-F or a-f; 16 for anything else.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 16;
}

ParsedNumber NotANumber() { return ParsedNumber{}; }

ParsedNumber ParseBased(const char* chars, size_t count) {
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
    // A non-digit has the value 16, at least as large as any base here, so it stops the loop as a
    // digit too big for the base does: "&18" gives 1 with end 2.
    if (digit >= base) break;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // Tested after each digit, so value is at most 65535 before the next step and the largest
    // product, 65535 * 16 + 15, cannot wrap around.
    if (value > kMaxBasedValue) return NotANumber();
  }
  // No digit was taken, as in "&", "&H" or "&9".
  if (i == first_digit) return NotANumber();
  ParsedNumber result;
  result.value = static_cast<int16_t>(static_cast<uint16_t>(value));
  result.end = i;
  result.notANumber = false;
  return result;
}

ParsedNumber ParseDecimal(const char* chars, size_t count) {
  size_t i = 0;
  bool negative = false;
  if (i < count && (chars[i] == '+' || chars[i] == '-')) {
    negative = chars[i] == '-';
    ++i;
  }

  // Mantissa. Digits past the 18th are only counted: they make it invalid.
  int64_t mantissa = 0;
  int digits = 0;
  int fraction_digits = 0;
  for (; i < count && IsDecimalDigit(chars[i]); ++i) {
    if (++digits <= kMaxMantissaDigits)
      mantissa = mantissa * 10 + (chars[i] - '0');
  }
  if (i < count && chars[i] == '.') {
    for (++i; i < count && IsDecimalDigit(chars[i]); ++i) {
      ++fraction_digits;
      if (++digits <= kMaxMantissaDigits)
        mantissa = mantissa * 10 + (chars[i] - '0');
    }
  }
  if (digits == 0 || digits > kMaxMantissaDigits) return NotANumber();

  int exponent = 0;
  bool has_exponent = false;
  if (i < count && (chars[i] == 'E' || chars[i] == 'e' || chars[i] == 'D' ||
                    chars[i] == 'd')) {
    has_exponent = true;
    ++i;
    bool exponent_negative = false;
    if (i < count && (chars[i] == '+' || chars[i] == '-')) {
      exponent_negative = chars[i] == '-';
      ++i;
    }
    if (i == count || !IsDecimalDigit(chars[i])) return NotANumber();
    for (; i < count && IsDecimalDigit(chars[i]); ++i) {
      // Saturates just above the limit, so that any run of digits is safe.
      if (exponent <= kMaxExponentDigitsValue) {
        // The last value that still takes a digit is 324, so exponent peaks at 3249 and later
        // digits are only skipped.
        exponent = exponent * 10 + (chars[i] - '0');
      }
    }
    if (exponent > kMaxExponentDigitsValue) return NotANumber();
    if (exponent_negative) exponent = -exponent;
  }

  // "12.5E3" has mantissa 125 and one fraction digit: effective is 2, the value 125 * 100. Without
  // an exponent it lies between -18 and 0 and needs no range check.
  const int effective = exponent - fraction_digits;
  if (has_exponent && (effective < -kMaxEffectiveExponent ||
                       effective > kMaxEffectiveExponent)) {
    return NotANumber();
  }

  // The one rounding of the conversion.
  const long double whole =
      static_cast<long double>(negative ? -mantissa : mantissa);
  ParsedNumber result;
  // A negative power is applied by dividing, because 10^2 is exact in binary and 10^-2 is not:
  // "1.25" is 125 / 100.
  result.value = effective >= 0 ? whole * PowerOfTen(effective)
                                : whole / PowerOfTen(-effective);
  result.end = i;
  result.notANumber = false;
  return result;
}

}  // namespace

ParsedNumber ParseNumber(const char* chars, size_t count) {
  if (count > 0 && chars[0] == '&') return ParseBased(chars, count);
  return ParseDecimal(chars, count);
}

}  // namespace airdist
