#include "console/parse_number.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace airdist {
namespace {

static_assert(LDBL_MANT_DIG == 64,
              "the mantissa of 18 digits and the powers up to 10^18 must be "
              "exact in long double");

constexpr int kMaxMantissaDigits = 18;
constexpr int kMaxExponentDigitsValue = 324;
constexpr int kMaxEffectiveExponent = 306;
constexpr unsigned kMaxBasedValue = 65535;

// 10^0 to 10^18, all exact in a 64-bit significand.
constexpr long double kExactPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
constexpr int kLargestExactPower = 18;

constexpr long double kLog2Of10 = 3.321928094887362347870319429489390176L;

// 10^k for k >= 0: from the table when exact, else 2^(k log2 10).
long double PowerOfTen(int k) {
  if (k <= kLargestExactPower) return kExactPowersOfTen[k];
  const long double power = static_cast<long double>(k) * kLog2Of10;
  return std::exp2l(power);
}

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
    if (digit >= base) break;
    value = value * base + digit;
    if (value > kMaxBasedValue) return NotANumber();
  }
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
        exponent = exponent * 10 + (chars[i] - '0');
      }
    }
    if (exponent > kMaxExponentDigitsValue) return NotANumber();
    if (exponent_negative) exponent = -exponent;
  }

  const int effective = exponent - fraction_digits;
  if (has_exponent && (effective < -kMaxEffectiveExponent ||
                       effective > kMaxEffectiveExponent)) {
    return NotANumber();
  }

  // The one rounding of the conversion.
  const long double whole =
      static_cast<long double>(negative ? -mantissa : mantissa);
  ParsedNumber result;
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
