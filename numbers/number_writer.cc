#include "numbers/number_writer.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "numbers/digit_runs.h"
#include "numbers/extended_parts.h"
#include "numbers/number_item.h"
#include "numbers/picture.h"
#include "numbers/power_of_ten.h"
#include "numbers/tabled_powers.h"
#include "support/text.h"

namespace airdist {
namespace {

// The steps below are DecimalDigits' own (numbers/picture.cc), on the same
// constants (power_of_ten.h) and in the same order, so that both give the
// same digits bit for bit; where a step is done another way (an exponent
// or a whole number read from the bits, a power of ten from a table) it
// gives the same value.

long double TabledPowerOfTen(int k) {
  if (k >= kLowestTabledPower && k <= kHighestTabledPower) {
    return kTabledPowersOfTen[static_cast<size_t>(k - kLowestTabledPower)];
  }
  return PowerOfTen(k);
}

// A significand is below 10^17, so it has no digit at 10^17 or above.
constexpr int kDigitsOfLargestSignificand = 17;

// The overflow form of Picture::FormatNumber: "%" and NumberText without
// its leading blank. Rare, so it takes the general path.
char* WriteOverflow(long double value, char* out) {
  const Text number = NumberText(value);
  const size_t skip = !number.empty() && number[0] == ' ' ? 1 : 0;
  *out++ = '%';
  return Copy(out, number.data() + skip,
              static_cast<int>(number.size() - skip));
}

// The scaled magnitude brought into the 16 digits, one step of ten either
// way when the estimate of e10 missed, and the exponent of its last digit.
[[gnu::always_inline]] inline int IntoSixteenDigits(long double& scaled,
                                                    int e10) {
  if (scaled > kPastAll16Digits) {
    scaled /= 10.0L;
    return e10 - 14;
  }
  if (scaled < kLowestOf16Digits) {
    scaled *= 10.0L;
    return e10 - 16;
  }
  return e10 - 15;
}

// SixteenDigits for any value, by DecimalDigits' steps themselves.
DecimalSignificand SixteenDigitsByLibrary(long double value) {
  DecimalSignificand result;
  if (!std::isfinite(value)) return result;
  const long double magnitude = fabsl(value);
  if (magnitude < LDBL_MIN) return result;    // zero or subnormal
  result.negative = PartsOf(value).negative;  // std::signbit, from the bits

  const int e2 = BinaryExponent(magnitude);
  const int e10 = WholeTo<int>(rintl(static_cast<long double>(e2) * kLog10Of2));
  // Whole exactly when rintl leaves it unchanged, as when truncl does.
  if (e10 >= 0 && e10 <= 15 && rintl(magnitude) == magnitude) {
    result.significand = WholeTo<uint64_t>(magnitude);
    return result;
  }

  long double scaled = ScaleByPowerOfTen(magnitude, 15 - e10);
  result.exponent = IntoSixteenDigits(scaled, e10);
  result.significand = WholeTo<uint64_t>(rintl(scaled));
  return result;
}

// Normal encodings take integer steps where they give the same values:
// the decimal exponent by DecimalExponentOf, "whole" and the conversion to
// an integer from the bits, a tabled power of ten without the test for an
// exponent too large (none in the table is), and rintl's rounding of the
// scaled magnitude, to nearest with ties to even, from the bits.
// Inlined into the writer: a long double crosses a call through memory.
[[gnu::always_inline]] inline DecimalSignificand SixteenDigitsInline(
    long double value) {
  const ExtendedParts parts = PartsOf(value);
  if (!IsNormalEncoding(parts)) return SixteenDigitsByLibrary(value);
  DecimalSignificand result;
  result.negative = parts.negative;
  const int e2 = parts.biased_exponent - kExponentBias;
  const int e10 = DecimalExponentOf(e2);
  if (e10 >= 0 && e10 <= 15 && e2 >= 0) {
    const int unit_shift = 63 - e2;  // e2 <= 53 here
    const uint64_t fraction = (uint64_t{1} << unit_shift) - 1;
    if ((parts.significand & fraction) == 0) {
      result.significand = parts.significand >> unit_shift;
      return result;
    }
  }

  const int k = 15 - e10;
  if (k < kLowestTabledPower || k > kHighestTabledPower) {
    return SixteenDigitsByLibrary(value);
  }
  long double scaled = fabsl(value) * TabledPowerOfTen(k);
  result.exponent = IntoSixteenDigits(scaled, e10);
  // Near 10^15 to 10^17, so the binary exponent is 49 to 56 and the unit
  // lies inside the significand.
  const ExtendedParts scaled_parts = PartsOf(scaled);
  const int shift = 63 - (scaled_parts.biased_exponent - kExponentBias);
  if (!IsNormalEncoding(scaled_parts) || shift < 1 || shift > 62) {
    result.significand = WholeTo<uint64_t>(rintl(scaled));
    return result;
  }
  uint64_t whole = scaled_parts.significand >> shift;
  const uint64_t rest = scaled_parts.significand & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  result.significand = whole;
  return result;
}

}  // namespace

DecimalSignificand SixteenDigits(long double value) {
  return SixteenDigitsInline(value);
}

std::optional<NumberField> NumberField::FromPicture(std::string_view picture) {
  picture = picture.substr(0, kLongestPicture);
  if (picture.empty()) return std::nullopt;
  NumberField field;
  for (const char c : picture) {
    if (c == '.' && !field.has_point_) {
      field.has_point_ = true;
    } else if (c == '#') {
      ++(field.has_point_ ? field.decimal_places_ : field.integer_positions_);
    } else if (c == ',' && !field.has_point_) {
      field.grouping_ = true;
      ++field.integer_positions_;
    } else if (c != ',') {
      return std::nullopt;  // a literal, or a second "." and a second field
    }
    // A "," after the point takes a place in the width and nothing else.
    ++field.width_;
  }
  return field;
}

// Inlined into Write and WriteUnpadded, for the same reason.
// The whole number `n` x 10^-places, as WriteText writes it.
char* NumberField::WriteScaledWhole(uint64_t n, bool pad, char* out) const {
  const int places = decimal_places_;
  char digits[20 + 16];
  const int count = n == 0 ? 0 : RenderDigits(n, digits + 20);
  const char* first = digits + 20 - count;
  const int integer_digits = count > places ? count - places : 0;
  const int length = (integer_digits == 0 ? 1 : integer_digits) +
                     (has_point_ ? 1 + places : 0);
  if (pad) out = Fill(out, ' ', width_ - length);
  if (integer_digits == 0) {
    *out++ = '0';
  } else {
    out = CopyDigits(out, first, integer_digits);
  }
  if (!has_point_) return out;
  *out++ = '.';
  out = Fill(out, '0', places - (count - integer_digits));
  return CopyDigits(out, first + integer_digits, count - integer_digits);
}

[[gnu::always_inline]] inline char* NumberField::WriteText(long double value,
                                                           bool pad,
                                                           char* out) const {
  if (const std::optional<uint64_t> whole =
          NearWholeInDouble(value, kNearWholeMargin)) {
    return WriteScaledWhole(*whole, pad, out);
  }
  if (!std::isfinite(value)) return WriteOverflow(value, out);
  const DecimalSignificand decimal = SixteenDigitsInline(value);
  const int places = decimal_places_;

  // The value rounded half up on its decimal digits to the places, as
  // kept x 10^exponent with exponent >= -places. Only the first dropped
  // digit counts.
  uint64_t kept = decimal.significand;
  int exponent = decimal.exponent;
  if (kept != 0 && exponent < -places) {
    const int dropped = -exponent - places;
    if (dropped > kDigitsOfLargestSignificand) {
      kept = 0;  // even the first dropped digit is a leading zero
    } else {
      // Half up on the first dropped digit: (q + 5) / 10 adds one exactly
      // when that digit q % 10 is 5 or more.
      kept = (DivideByPowerOfTen(kept, dropped - 1) + 5) / 10;
    }
    exponent = -places;
  }

  // The digits, and 16 bytes after them for CopyDigits to read.
  char digits[20 + 16];
  const int count = kept == 0 ? 0 : RenderDigits(kept, digits + 20);
  const char* first = digits + 20 - count;
  // The integer digits: none below 1, zeros after the kept digits at or
  // above 10^16.
  int integer_digits = 0;
  if (count > 0) {
    integer_digits = exponent >= 0
                         ? count + exponent
                         : (count + exponent > 0 ? count + exponent : 0);
  }
  if (integer_digits > integer_positions_) return WriteOverflow(value, out);

  const bool group =
      grouping_ && integer_digits + integer_digits / 3 <= integer_positions_;
  const int integer_chars =
      integer_digits == 0
          ? 1
          : integer_digits + (group ? (integer_digits - 1) / 3 : 0);
  const int length = (decimal.negative ? 1 : 0) + integer_chars +
                     (has_point_ ? 1 + places : 0);
  if (pad) out = Fill(out, ' ', width_ - length);
  if (decimal.negative) *out++ = '-';

  if (integer_digits == 0) {
    *out++ = '0';
  } else if (!group) {
    const int from_digits = integer_digits < count ? integer_digits : count;
    out = CopyDigits(out, first, from_digits);
    out = Fill(out, '0', integer_digits - from_digits);
  } else {
    for (int i = 0; i < integer_digits; ++i) {
      if (i > 0 && (integer_digits - i) % 3 == 0) *out++ = ',';
      *out++ = i < count ? first[i] : '0';
    }
  }
  if (!has_point_) return out;
  *out++ = '.';
  if (exponent >= 0) return Fill(out, '0', places);
  // -exponent fraction digits from the kept ones (after leading zeros when
  // the value is below 0.1), then zeros to the places.
  const int leading_zeros = count + exponent < 0 ? -(count + exponent) : 0;
  out = Fill(out, '0', leading_zeros);
  out = CopyDigits(out, first + integer_digits, count - integer_digits);
  return Fill(out, '0', places + exponent);
}

char* NumberField::Write(long double value, char* out) const {
  return WriteText(value, true, out);
}

char* NumberField::WriteUnpaddedExtended(long double value, char* out) const {
  return WriteText(value, false, out);
}

}  // namespace airdist
