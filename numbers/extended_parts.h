// The x87's 80-bit long double read from its bytes: its fields, whether
// it is a normal number, its binary exponent, a whole number's integer,
// and the decimal exponent of a binary one. The number writer
// (numbers/number_writer.h) takes them where the library's steps cost more
// for the same values. All inline: the writer runs them for each number,
// and a long double crosses a call through memory.
#ifndef AIRDIST_NUMBERS_EXTENDED_PARTS_H_
#define AIRDIST_NUMBERS_EXTENDED_PARTS_H_

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace airdist {

// The 80-bit format's fields: the significand with its explicit integer
// bit, the biased exponent and the sign.
struct ExtendedParts {
  uint64_t significand;
  int biased_exponent;
  bool negative;
};
inline constexpr int kExponentBias = 16383;

inline ExtendedParts PartsOf(long double value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  uint64_t significand;
  std::memcpy(&significand, bytes, sizeof significand);
  const int sign_and_exponent = bytes[8] | bytes[9] << 8;
  return {significand, sign_and_exponent & 0x7fff,
          (sign_and_exponent & 0x8000) != 0};
}

// A normal number: the integer bit set, the exponent field neither the
// smallest (pseudo-denormals) nor the largest (infinities, NaNs).
inline bool IsNormalEncoding(const ExtendedParts& parts) {
  return (parts.significand >> 63) != 0 && parts.biased_exponent != 0 &&
         parts.biased_exponent != 0x7fff;
}

// ilogbl(magnitude), read from the exponent field of a normal encoding;
// any other goes to ilogbl itself.
inline int BinaryExponent(long double magnitude) {
  const ExtendedParts parts = PartsOf(magnitude);
  if (!IsNormalEncoding(parts)) return ilogbl(magnitude);
  return parts.biased_exponent - kExponentBias;
}

// static_cast<Integer>(whole) for a whole number: below 2^63 in magnitude
// read from the bits, without the x87's switch to truncation around the
// conversion (the larger part of the cost of the cast); anything else by
// the cast itself.
template <typename Integer>
inline Integer WholeTo(long double whole) {
  const ExtendedParts parts = PartsOf(whole);
  if (parts.significand == 0 && parts.biased_exponent == 0) return 0;
  const int unit_shift = 63 - (parts.biased_exponent - kExponentBias);
  if (!IsNormalEncoding(parts) || unit_shift < 1 || unit_shift > 63 ||
      (parts.negative && std::is_unsigned_v<Integer>)) {
    return static_cast<Integer>(whole);
  }
  // Negated unsigned: the most negative integer's magnitude has no
  // positive value of its own type.
  using Unsigned = std::make_unsigned_t<Integer>;
  const auto magnitude = static_cast<Unsigned>(parts.significand >> unit_shift);
  return static_cast<Integer>(parts.negative ? Unsigned{0} - magnitude
                                             : magnitude);
}

// rintl(e2 * kLog10Of2) for every binary exponent of a long double, as an
// integer product: log10(2) x 2^32, rounded, and a half added before the
// shift. The test compares the two over the whole range.
inline int DecimalExponentOf(int binary_exponent) {
  constexpr int64_t kLog10Of2Times2To32 = 1292913986;
  return static_cast<int>(
      (binary_exponent * kLog10Of2Times2To32 + (int64_t{1} << 31)) >> 32);
}

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_EXTENDED_PARTS_H_
