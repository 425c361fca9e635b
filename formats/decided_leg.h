// A sphere leg decided as the csv and json formats print it: every figure
// a whole number of units at the places it is printed with, found by the
// double paths, or nothing where they do not decide it. A batch's common
// line is written from these digits alone (fast_rows.h); every other leg
// is measured and written as before.
#ifndef AIRDIST_FORMATS_DECIDED_LEG_H_
#define AIRDIST_FORMATS_DECIDED_LEG_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "distance/sphere.h"
#include "formats/printed_leg.h"

namespace airdist {

struct DecidedLeg {
  uint64_t arc_units = 0;  // the arc in units of 10^-4 degree
  // In the order of kDistanceUnits, in units of 10^-places.
  std::array<uint64_t, kDistanceUnits.size()> distance_units{};
  uint64_t initial_course_units = 0;  // 10^-places of a degree, below 360
  uint64_t final_course_units = 0;
};

// The figures of MeasureSphereLegRounded(origin, destination, angles,
// places) as WriteFixedDecimals (the arc at four places, the distances at
// `places`) and WriteCourseDecimals (the courses at `places`) print them,
// places 0 to 9: WriteUnits(units, places) writes the same text. Given
// where SphereLegUnitsInDouble decides the arc and the courses and
// NumberField::NearWholeInDouble decides each printed figure; none
// elsewhere. Raises no watched flag where it decides; what an attempt
// that does not raised is the caller's to clear.
std::optional<DecidedLeg> DecideSphereLeg(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const AngleConstants& angles,
                                          int places);
// The same for cities whose NearCityOf are given, kept from leg to leg.
std::optional<DecidedLeg> DecideSphereLeg(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const NearCity& near_origin,
                                          const NearCity& near_destination,
                                          const AngleConstants& angles,
                                          int places);
// The same from what SphereLegUnitsInDouble decided of the leg at
// `places`, for a caller that also ranks legs by its arc.
std::optional<DecidedLeg> DecideSphereLeg(const SphereLegUnits& units,
                                          int places);

// The text of `units` x 10^-places, places 0 to 9, as NumberField's
// WriteScaled writes it for FixedDecimals' field ("0.5" for 5 at one
// place, "3461" at none), each digit written once where it stays; returns
// its end. At most 21 bytes, and it may write bytes past its end within
// 21 bytes of `out`.
char* WriteUnits(uint64_t units, int places, char* out);

// Ten to the powers 0 to 19, every one a uint64_t holds.
inline constexpr uint64_t kPowersOfTen[] = {1u,
                                            10u,
                                            100u,
                                            1000u,
                                            10000u,
                                            100000u,
                                            1000000u,
                                            10000000u,
                                            100000000u,
                                            1000000000u,
                                            10000000000u,
                                            100000000000u,
                                            1000000000000u,
                                            10000000000000u,
                                            100000000000000u,
                                            1000000000000000u,
                                            10000000000000000u,
                                            100000000000000000u,
                                            1000000000000000000u,
                                            10000000000000000000u};

// Eight decimal digits of n < 10^8, the first in the lowest byte, each a
// value 0 to 9: the halves, quarters and digits split in the lanes of one
// word at once, by multiplies that give the quotients exactly there (n /
// 100 as n * 10486 >> 20 for n < 10^4, n / 10 as n * 103 >> 10 for n <
// 100), no lane's product reaching the next.
[[gnu::always_inline]] inline uint64_t EightDigits(uint64_t n) {
  const uint64_t high = n / 10000;
  const uint64_t fours = high | (n - high * 10000) << 32;
  const uint64_t hundreds = (fours * 10486 >> 20) & 0x0000007F0000007Fu;
  const uint64_t twos = hundreds | (fours - hundreds * 100) << 16;
  const uint64_t tens = (twos * 103 >> 10) & 0x000F000F000F000Fu;
  return tens | (twos - tens * 10) << 8;
}

// The last kCount (1 to 8) decimal digits of n < 10^kCount, the first in
// the lowest byte, each a value 0 to 9: fewer lanes for fewer digits.
template <int kCount>
[[gnu::always_inline]] inline uint64_t LastDigits(uint64_t n) {
  static_assert(kCount >= 1 && kCount <= 8);
  if constexpr (kCount == 1) {
    return n;
  } else if constexpr (kCount == 2) {
    const uint64_t ten = n * 103 >> 10;
    return ten | (n - ten * 10) << 8;
  } else if constexpr (kCount <= 4) {
    const uint64_t hundred = n * 10486 >> 20;
    const uint64_t twos = hundred | (n - hundred * 100) << 16;
    const uint64_t tens = (twos * 103 >> 10) & 0x000F000Fu;
    return (tens | (twos - tens * 10) << 8) >> (8 * (4 - kCount));
  } else {
    return EightDigits(n) >> (8 * (8 - kCount));
  }
}

// `bytes`' eight bytes at `out`, the lowest first.
[[gnu::always_inline]] inline void PutWord(uint64_t bytes, char* out) {
  if constexpr (std::endian::native == std::endian::big) {
    bytes = __builtin_bswap64(bytes);
  }
  std::memcpy(out, &bytes, sizeof bytes);
}

// WriteUnitsAt digit by digit, from the last: for any units.
template <int kPlaces>
char* WriteUnitsByDigits(uint64_t units, char* out) {
  // The count of digits from the count of bits (1233 / 4096 is just above
  // log10 2), one fewer where the power is not reached; one digit before
  // the point at least.
  const auto bits = static_cast<size_t>(std::bit_width(units | 1));
  size_t digits = (bits * 1233 >> 12) + 1;
  if (digits < std::size(kPowersOfTen) && units < kPowersOfTen[digits - 1])
    --digits;
  if (digits < kPlaces + 1) digits = kPlaces + 1;
  char* const end = out + digits + (kPlaces > 0 ? 1 : 0);
  char* p = end;
  for (int i = 0; i < kPlaces; ++i) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (kPlaces > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (p > out);
  return end;
}

// WriteUnits for places known when compiled, inline: the row writers make
// one for each count of places. Below 10^8 before the point (every figure
// of a leg) without a branch on the digits: the whole part's eight digits
// are written as one word, shifted past their leading zeros, and the
// point and the decimals as another, each word's bytes past the text's
// end left for what follows to overwrite. Writes within 21 bytes of `out`.
template <int kPlaces>
[[gnu::always_inline]] inline char* WriteUnitsAt(uint64_t units, char* out) {
  static_assert(kPlaces >= 0 && kPlaces <= 9);
  constexpr uint64_t kScale = kPowersOfTen[kPlaces];
  constexpr uint64_t kZeros = 0x3030303030303030u;
  if constexpr (kPlaces > 0 && kPlaces <= 7) {
    if (units < kPowersOfTen[8]) {
      // The digits of the whole and its decimals in one word, past their
      // leading zeros but the last before the point ("0.5"); then the
      // point and the decimals over the decimals just written.
      const uint64_t digits = EightDigits(units);
      const int zeros =
          std::countr_zero(digits | uint64_t{1} << (8 * (7 - kPlaces))) / 8;
      PutWord((digits + kZeros) >> (8 * zeros), out);
      char* const point = out + (8 - kPlaces - zeros);
      PutWord(uint64_t{'.'} | ((digits + kZeros) >> (8 * (8 - kPlaces))) << 8,
              point);
      return point + 1 + kPlaces;
    }
  }
  const uint64_t whole = units / kScale;
  if (whole >= kPowersOfTen[8]) [[unlikely]] {
    return WriteUnitsByDigits<kPlaces>(units, out);
  }
  const uint64_t digits = EightDigits(whole);
  // Leading zeros, the last digit kept: a zero whole part is "0".
  const int zeros = std::countr_zero(digits | uint64_t{1} << 56) / 8;
  PutWord((digits + kZeros) >> (8 * zeros), out);
  char* const p = out + (8 - zeros);
  if constexpr (kPlaces == 0) {
    return p;
  } else {
    const uint64_t decimals = units - whole * kScale;
    if constexpr (kPlaces <= 7) {
      // The point, then the last kPlaces of the eight digits.
      PutWord(uint64_t{'.'} | (LastDigits<kPlaces>(decimals) + kZeros) << 8, p);
    } else {
      *p = '.';
      char* q = p + 1;
      if constexpr (kPlaces == 9) {
        *q++ = static_cast<char>('0' + decimals / kPowersOfTen[8]);
      }
      PutWord(EightDigits(decimals % kPowersOfTen[8]) + kZeros, q);
    }
    return p + 1 + kPlaces;
  }
}

}  // namespace airdist

#endif  // AIRDIST_FORMATS_DECIDED_LEG_H_
