// The one conversion of a number text into a value, for typed numbers and
// for the stored coordinate texts.
#ifndef AIRDIST_NUMBERS_PARSE_NUMBER_H_
#define AIRDIST_NUMBERS_PARSE_NUMBER_H_

#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "numbers/power_of_ten.h"

namespace airdist {

struct ParsedNumber {
  long double value = 0;  // 0 when notANumber
  size_t end = 0;         // just after the last character of the number;
                          // 0 when notANumber
  bool notANumber = true;
};

// Converts the number that begins at chars[0]; leading blanks are the
// caller's to skip. Whatever follows the number is not looked at.
//
// Based integer, first character "&": then H (base 16), O or Q (8), B (2)
// in either case; any other character means base 8 and is the first digit.
// At least one digit of the base; the digits go into an unsigned 16-bit
// number (past 65535: not a number), whose bits are then read as a signed
// 16-bit integer: &HFFFF is -1. No sign, point or exponent.
//
// Decimal otherwise: an optional sign, then at most 18 mantissa digits in
// all (leading zeros count) around an optional point, at least one of them;
// then optionally E or D in either case, an optional sign and at least one
// digit. An exponent letter without its digit makes the whole text not a
// number ("5E" gives 0, not 5), as do exponent digits above 324 and, when
// an exponent is written, an effective exponent (exponent minus digits after
// the point) outside -306 to 306. The value is the mantissa as a whole
// number times or divided by a power of ten: a single rounding to extended
// precision, to nearest. Type suffixes such as "!" or "%" just end the
// number.
// Constant-evaluated too, for the stored coordinate texts: the same steps
// give the same bits at compile time as at run time (IEEE operations on
// extended precision, rounded to nearest), for the texts whose power of ten
// is exact.
constexpr ParsedNumber ParseNumber(const char* chars, size_t count);

// The two halves of ParseNumber: a text that begins with '&', and any other.
ParsedNumber ParseBasedNumber(const char* chars, size_t count);
constexpr ParsedNumber ParseDecimalNumber(const char* chars, size_t count);

namespace parse_number_internal {

static_assert(LDBL_MANT_DIG == 64,
              "a mantissa of 18 digits must be exact in long double");

inline constexpr int kMaxMantissaDigits = 18;
inline constexpr int kMaxExponentDigitsValue = 324;
inline constexpr int kMaxEffectiveExponent = 306;

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace parse_number_internal

constexpr ParsedNumber ParseNumber(const char* chars, size_t count) {
  if (count > 0 && chars[0] == '&') return ParseBasedNumber(chars, count);
  return ParseDecimalNumber(chars, count);
}

constexpr ParsedNumber ParseDecimalNumber(const char* chars, size_t count) {
  using parse_number_internal::IsDecimalDigit;
  using parse_number_internal::kMaxEffectiveExponent;
  using parse_number_internal::kMaxExponentDigitsValue;
  using parse_number_internal::kMaxMantissaDigits;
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
  if (digits == 0 || digits > kMaxMantissaDigits) return ParsedNumber{};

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
    if (i == count || !IsDecimalDigit(chars[i])) return ParsedNumber{};
    for (; i < count && IsDecimalDigit(chars[i]); ++i) {
      // Saturates just above the limit, so that any run of digits is safe.
      if (exponent <= kMaxExponentDigitsValue) {
        exponent = exponent * 10 + (chars[i] - '0');
      }
    }
    if (exponent > kMaxExponentDigitsValue) return ParsedNumber{};
    if (exponent_negative) exponent = -exponent;
  }

  const int effective = exponent - fraction_digits;
  if (has_exponent && (effective < -kMaxEffectiveExponent ||
                       effective > kMaxEffectiveExponent)) {
    return ParsedNumber{};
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

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_PARSE_NUMBER_H_
