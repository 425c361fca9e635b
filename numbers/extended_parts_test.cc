// The 80-bit fields against the library's own answers: std::signbit,
// std::isnormal, ilogbl, the cast to an integer and rintl, at the ends of
// every range (zeros, subnormals, the largest and smallest normals,
// infinities, NaNs, a pseudo-denormal, 2^63 and 2^64).
#include "numbers/extended_parts.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "numbers/power_of_ten.h"

namespace airdist {
namespace {

// The long double of the 80 bits given: the significand, then the sign and
// exponent.
long double FromBits(uint64_t significand, int sign_and_exponent) {
  long double value = 0;
  unsigned char bytes[sizeof value] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  bytes[8] = static_cast<unsigned char>(sign_and_exponent & 0xff);
  bytes[9] = static_cast<unsigned char>(sign_and_exponent >> 8);
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

std::vector<long double> EdgeValues() {
  return {0.0L,
          -0.0L,
          1.0L,
          -2.0L,
          0.1L,
          -1e300L,
          LDBL_MIN,
          -LDBL_MIN,
          LDBL_MAX,
          LDBL_TRUE_MIN,
          LDBL_MIN / 3,
          std::numeric_limits<long double>::infinity(),
          -std::numeric_limits<long double>::infinity(),
          std::numeric_limits<long double>::quiet_NaN(),
          0x1p63L,
          0x1p64L - 1,
          1e4000L};
}

TEST(ExtendedPartsTest, TheFieldsOfKnownValues) {
  struct Case {
    long double value;
    uint64_t significand;
    int biased_exponent;
    bool negative;
  };
  const Case cases[] = {
      {1.0L, kIntegerBit, 16383, false},
      {-2.0L, kIntegerBit, 16384, true},
      {3.0L, kIntegerBit | kIntegerBit >> 1, 16384, false},
      {0.0L, 0, 0, false},
      {-0.0L, 0, 0, true},
      {LDBL_MIN, kIntegerBit, 1, false},
      {LDBL_TRUE_MIN, 1, 0, false},
      {-std::numeric_limits<long double>::infinity(), kIntegerBit, 0x7fff,
       true},
  };
  for (const Case& c : cases) {
    const ExtendedParts parts = PartsOf(c.value);
    EXPECT_EQ(parts.significand, c.significand) << c.value;
    EXPECT_EQ(parts.biased_exponent, c.biased_exponent) << c.value;
    EXPECT_EQ(parts.negative, c.negative) << c.value;
  }
  EXPECT_EQ(kExponentBias, PartsOf(1.0L).biased_exponent);
}

TEST(ExtendedPartsTest, NormalAsTheLibrarySays) {
  for (const long double value : EdgeValues()) {
    EXPECT_EQ(IsNormalEncoding(PartsOf(value)), std::isnormal(value)) << value;
    EXPECT_EQ(PartsOf(value).negative, std::signbit(value)) << value;
  }
  // The integer bit with the smallest exponent field: no normal number,
  // though the hardware reads it as one.
  EXPECT_FALSE(IsNormalEncoding(PartsOf(FromBits(kIntegerBit | 5, 0))));
  // The integer bit clear with a normal exponent field (an unnormal).
  EXPECT_FALSE(IsNormalEncoding(PartsOf(FromBits(5, 16383))));
}

TEST(ExtendedPartsTest, BinaryExponentIsIlogbl) {
  std::vector<long double> values = EdgeValues();
  for (int e = LDBL_MIN_EXP - 64; e < LDBL_MAX_EXP; e += 7) {
    values.push_back(ldexpl(1.0L, e));
    values.push_back(ldexpl(1.75L, e));
  }
  for (const long double value : values) {
    if (value == 0 || std::isnan(value) || std::isinf(value)) continue;
    const long double magnitude = fabsl(value);
    EXPECT_EQ(BinaryExponent(magnitude), ilogbl(magnitude)) << magnitude;
  }
}

TEST(ExtendedPartsTest, WholeToIsTheCast) {
  for (const long double whole :
       {0.0L, -0.0L, 1.0L, 7.0L, 1e15L, 1e16L + 1, 0x1p52L + 3, 0x1p62L,
        0x1p63L - 1, 0x1p63L, 0x1p64L - 1, 1e19L}) {
    EXPECT_EQ(WholeTo<uint64_t>(whole), static_cast<uint64_t>(whole)) << whole;
  }
  for (const long double whole : {0.0L, -0.0L, 1.0L, -1.0L, 308.0L, -4932.0L,
                                  2147483647.0L, -2147483648.0L}) {
    EXPECT_EQ(WholeTo<int>(whole), static_cast<int>(whole)) << whole;
  }
  for (const long double whole : {-0x1p62L, -(0x1p63L - 1), -0x1p63L}) {
    EXPECT_EQ(WholeTo<int64_t>(whole), static_cast<int64_t>(whole)) << whole;
  }
}

TEST(ExtendedPartsTest, DecimalExponentIsRintlOverTheWholeRange) {
  for (int e2 = LDBL_MIN_EXP - 64; e2 <= LDBL_MAX_EXP; ++e2) {
    const long double product = static_cast<long double>(e2) * kLog10Of2;
    ASSERT_EQ(DecimalExponentOf(e2), static_cast<int>(rintl(product)))
        << "2^" << e2;
  }
}

}  // namespace
}  // namespace airdist
