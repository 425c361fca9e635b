// Powers of ten in extended precision, as both number conversions (typed
// and stored numbers, picture formatting) need them.
#ifndef AIRDIST_NUMBERS_POWER_OF_TEN_H_
#define AIRDIST_NUMBERS_POWER_OF_TEN_H_

#include <cfloat>

namespace airdist {

static_assert(LDBL_MANT_DIG == 64,
              "the powers up to 10^18 must be exact in long double");

inline constexpr long double kLog2Of10 =
    3.321928094887362347870319429489390176L;

// The steps from a magnitude to its 16 significant digits, which the
// picture (DecimalDigits) and the number writer (SixteenDigits) take alike:
// the decimal exponent estimated from the binary one by log10 2, the range
// the scaled value must land in, and the shift that keeps 2^exponent in
// range for the smallest normal magnitudes (10^4946 and so on): moving
// 2^1024 of it onto the magnitude, which is exact, gives the same product
// without the overflow.
inline constexpr long double kLog10Of2 =
    0.301029995663981195213738894724493027L;
inline constexpr long double kLowestOf16Digits = 1e15L;
inline constexpr long double kPastAll16Digits = 1e16L;
inline constexpr long double kLargestSafeExponent = 16000.0L;
inline constexpr int kExponentShift = 1024;

inline constexpr long double kExactPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
inline constexpr int kLargestExactPower = 18;

// 2 raised to k x log2 10, evaluated in extended precision (by exp2l, so
// only at run time).
long double PowerOfTenByExp2(int k);

// 10^k: exact for k from 0 to 18 (they fit the 64-bit significand), else
// PowerOfTenByExp2(k). Only the exact powers can be had at compile time.
constexpr long double PowerOfTen(int k) {
  if (k >= 0 && k <= kLargestExactPower) return kExactPowersOfTen[k];
  return PowerOfTenByExp2(k);
}

// magnitude x 10^k, rounded once to the 64-bit significand: PowerOfTen(k)
// times the magnitude, or, past kLargestSafeExponent, the same product by
// the shift of kExponentShift, so that 10^k itself does not overflow.
long double ScaleByPowerOfTen(long double magnitude, int k);

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_POWER_OF_TEN_H_
