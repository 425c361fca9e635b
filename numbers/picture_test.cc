#include "numbers/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "numbers/distance_text.h"

namespace airdist {
namespace {

constexpr std::string_view kDistancePicture = "#####,.#";

Text Format(std::string_view picture, long double value) {
  Picture formatter;
  formatter.SetPicture(picture);
  return formatter.FormatNumber(value);
}

// Each value both as the nearest long double and as the nearest double: the
// rounding works on the decimal digits, so both give the same text.
struct DistanceCase {
  long double extended;
  double binary;
  const char* text;
};

class DistancePictureTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(DistancePictureTest, GivesTheTextForBothPrecisions) {
  const DistanceCase& c = GetParam();
  EXPECT_EQ(Format(kDistancePicture, c.extended), c.text);
  EXPECT_EQ(Format(kDistancePicture, c.binary), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DistancePictureTest,
    testing::Values(DistanceCase{0.0L, 0.0, "     0.0"},
                    DistanceCase{0.04L, 0.04, "     0.0"},
                    DistanceCase{0.05L, 0.05, "     0.1"},
                    DistanceCase{0.15L, 0.15, "     0.2"},
                    DistanceCase{0.25L, 0.25, "     0.3"},
                    DistanceCase{0.35L, 0.35, "     0.4"},
                    DistanceCase{0.96L, 0.96, "     1.0"},
                    DistanceCase{211.1L, 211.1, "   211.1"},
                    DistanceCase{337.0L, 337.0, "   337.0"},
                    DistanceCase{999.95L, 999.95, " 1,000.0"},
                    DistanceCase{1234.5L, 1234.5, " 1,234.5"},
                    DistanceCase{3461.4L, 3461.4, " 3,461.4"},
                    DistanceCase{12345.67L, 12345.67, "12,345.7"},
                    DistanceCase{20015.08L, 20015.08, "20,015.1"},
                    DistanceCase{99999.95L, 99999.95, "100000.0"},
                    DistanceCase{123456.7L, 123456.7, "123456.7"},
                    // Not in the table, but at its edges.
                    DistanceCase{0.45L, 0.45, "     0.5"},
                    DistanceCase{9999.95L, 9999.95, "10,000.0"},
                    DistanceCase{99999.94L, 99999.94, "99,999.9"},
                    DistanceCase{999999.94L, 999999.94, "999999.9"}),
    // The value as written, its point an underscore: "Of999_95".
    [](const testing::TestParamInfo<DistanceCase>& row) {
      char digits[32];
      const char* const end =
          std::to_chars(digits, digits + sizeof digits, row.param.binary).ptr;
      std::string name =
          "Of" + std::string(digits, static_cast<size_t>(end - digits));
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

TEST(PictureTest, HalfUpActsOnTheSixteenDigitsNotOnTheBinaryValue) {
  // Below 0.05, but its 16 digits are 5000000000000000.
  EXPECT_EQ(Format(kDistancePicture, 0.049999999999999999L), "     0.1");
  // Sixteen nines stay below the half.
  EXPECT_EQ(Format(kDistancePicture, 0.04999999999999999L), "     0.0");
  // The double nearest 1.005 lies below it; its 16 digits do not.
  EXPECT_EQ(Format("#.##", 1.005), "1.01");
  EXPECT_EQ(Format("#.##", 2.675), "2.68");
  // Yet the double nearest 8.45 is 8.4499999999999992895, whose 16 digits
  // are 8449999999999999: the digits of the binary value, not the shortest
  // decimal that reads back as it.
  EXPECT_EQ(Format("#.#", 8.45), "8.4");
  EXPECT_EQ(Format("#.#", 8.45L), "8.5");
}

TEST(PictureTest, SweepOfHalfTenthsMatchesDecimalHalfUp) {
  // i / 20 runs through every x.x0 and x.x5 as the nearest long double; the
  // expected text comes from whole-number arithmetic on hundredths. (The
  // nearest double, with fewer than 16 sure digits, can fall to ...4999.)
  auto expected = [](int64_t i) -> std::string {
    const int64_t tenths = (i * 5 + 5) / 10;
    const int64_t whole = tenths / 10;
    if (whole > 999999) return "%";
    std::string digits = std::to_string(whole);
    if (digits.size() <= 5) {
      for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
      }
    }
    std::string text = digits + "." + std::to_string(tenths % 10);
    return std::string(8 - text.size(), ' ') + text;
  };
  for (int64_t i = 0; i <= 20000020; i += (i < 4000 ? 1 : 977)) {
    const long double extended = static_cast<long double>(i) / 20.0L;
    const std::string want = expected(i);
    const Text got_extended = Format(kDistancePicture, extended);
    if (want == "%") {
      ASSERT_EQ(got_extended.substr(0, 1), "%") << i;
    } else {
      ASSERT_EQ(got_extended, want) << i;
    }
  }
}

TEST(PictureTest, OverflowFormFromNineHundredNinetyNineThousandPointNineFive) {
  EXPECT_EQ(Format(kDistancePicture, 999999.95L), "%999999.95 ");
  EXPECT_EQ(Format(kDistancePicture, 999999.95), "%999999.95 ");
  EXPECT_EQ(Format(kDistancePicture, 1000000.0L), "%1000000 ");
  EXPECT_EQ(Format(kDistancePicture, 1234567.0L), "%1234567 ");
  EXPECT_EQ(Format(kDistancePicture, -1000000.0L), "%-1000000 ");
  EXPECT_EQ(Format(kDistancePicture, 1e30L).substr(0, 1), "%");
  EXPECT_EQ(Format(kDistancePicture, LDBL_MAX).substr(0, 1), "%");
}

TEST(PictureTest, OtherPictures) {
  EXPECT_EQ(Format("#,###,###.##", 1234567.891L), "1,234,567.89");
  EXPECT_EQ(Format("#,###,###.##", 0.005L), "        0.01");
  EXPECT_EQ(Format("###", 41.5L), " 42");
  EXPECT_EQ(Format("##.", 7.0L), " 7.");
  EXPECT_EQ(Format("##", 0.5L), " 1");
  EXPECT_EQ(Format("##", 0.49L), " 0");
  EXPECT_EQ(Format("#.###", 0.0004L), "0.000");
  EXPECT_EQ(Format("#.###", 0.0005L), "0.001");
  EXPECT_EQ(Format("#.#", 9.96L), "%9.96 ");
  EXPECT_EQ(Format("####.#", -12.34L), " -12.3");
  EXPECT_EQ(Format("###.#", -12.34L), "-12.3");
  // Large whole numbers keep their zeros; small ones get theirs.
  EXPECT_EQ(Format("################", 1e15L), "1000000000000000");
  EXPECT_EQ(Format("#.##########", 1.5e-9L), "0.0000000015");
}

TEST(PictureTest, LiteralsAndFieldsAreReadInTurn) {
  Picture picture;
  picture.SetPicture("A=##.# B=#.## km");
  EXPECT_EQ(picture.FormatNumber(1.25L), "A= 1.3 B=");
  EXPECT_EQ(picture.FormatNumber(1.25L), "1.25 km");
  EXPECT_EQ(picture.FormatNumber(30.0L), "A=30.0 B=");
  picture.SetPicture("(#)");
  EXPECT_EQ(picture.FormatNumber(4.0L), "(4)");
  EXPECT_EQ(picture.FormatNumber(5.0L), "(5)");
  // A second point begins the next field.
  picture.SetPicture("#.#.#");
  EXPECT_EQ(picture.FormatNumber(1.25L), "1.3");
  EXPECT_EQ(picture.FormatNumber(0.25L), "0.3");
}

TEST(PictureTest, SetPictureStartsReadingAgain) {
  Picture picture;
  picture.SetPicture("#.# #.#");
  EXPECT_EQ(picture.FormatNumber(1.0L), "1.0 ");
  picture.SetPicture("#.# #.#");
  EXPECT_EQ(picture.FormatNumber(2.0L), "2.0 ");
  picture.SetPicture(kDistancePicture);
  EXPECT_EQ(picture.FormatNumber(3.0L), "     3.0");
  EXPECT_EQ(picture.FormatNumber(4.0L), "     4.0");
}

TEST(PictureTest, WithoutAFieldTheValueTakesTheOverflowForm) {
  Picture picture;
  EXPECT_EQ(picture.FormatNumber(7.0L), "%7 ");
  picture.SetPicture("x");
  EXPECT_EQ(picture.FormatNumber(7.0L), "x%7 ");
}

TEST(PictureTest, KeepsAtMost255Characters) {
  Picture picture;
  picture.SetPicture(std::string(255, '-') + "#");
  EXPECT_EQ(picture.FormatNumber(1.0L), std::string(255, '-') + "%1 ");
  picture.SetPicture(std::string(254, '-') + "#");
  EXPECT_EQ(picture.FormatNumber(1.0L), std::string(254, '-') + "1");
}

TEST(PictureTest, NoArithmeticFaultForAnyMagnitude) {
  const long double values[] = {
      LDBL_TRUE_MIN, LDBL_MIN,  LDBL_MIN * 3.0L,
      LDBL_MAX,      -LDBL_MAX, std::numeric_limits<long double>::infinity(),
      1e-4000L,      1e4000L};
  for (const long double value : values) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Format(kDistancePicture, value);
    DecimalDigits(value);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0)
        << value;
  }
  EXPECT_EQ(Format(kDistancePicture, LDBL_MIN), "     0.0");
  EXPECT_EQ(DecimalDigits(LDBL_MIN).digits.size(), 16u);
  // A NaN only comes from an invalid operation, already noted as a fault.
  EXPECT_EQ(Format(kDistancePicture, std::nanl("")).substr(0, 1), "%");
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(DecimalDigits(std::nanl("")).digits, "0");
  EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
}

struct DigitsCase {
  const char* name;
  long double value;
  bool negative;
  const char* digits;
  int exponent;
};

class DecimalDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(DecimalDigitsTest, GivesSignDigitsAndExponent) {
  const DigitsCase& c = GetParam();
  const DecimalDigitsResult result = DecimalDigits(c.value);
  EXPECT_EQ(result.negative, c.negative);
  EXPECT_EQ(result.digits, c.digits);
  EXPECT_EQ(result.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecimalDigitsTest,
    testing::Values(
        DigitsCase{"Zero", 0.0L, false, "0", 0},
        DigitsCase{"MinusZero", -0.0L, false, "0", 0},
        DigitsCase{"SmallestSubnormal", LDBL_TRUE_MIN, false, "0", 0},
        DigitsCase{"Whole337", 337.0L, false, "337", 0},
        DigitsCase{"One", 1.0L, false, "1", 0},
        DigitsCase{"MinusTwelve", -12.0L, true, "12", 0},
        DigitsCase{"JustBelowTwoToThe52", 4503599627370495.0L, false,
                   "4503599627370495", 0},
        DigitsCase{"TwoToThe52", 4503599627370496.0L, false, "4503599627370496",
                   0},
        DigitsCase{"FifteenNines", 999999999999999.0L, false, "999999999999999",
                   0},
        // Exact ties in the 17th digit go to even.
        DigitsCase{"TieToEvenDown", 1234567890123456.5L, false,
                   "1234567890123456", 0},
        DigitsCase{"TieToEvenUp", 1234567890123457.5L, false,
                   "1234567890123458", 0},
        DigitsCase{"BinaryFractionTieDown", 13109.0L / 131072.0L, false,
                   "1000137329101562", -16},
        DigitsCase{"BinaryFractionTieUp", 13111.0L / 131072.0L, false,
                   "1000289916992188", -16},
        DigitsCase{"FifteenHundredthsLong", 0.15L, false, "1500000000000000",
                   -16},
        DigitsCase{"FifteenHundredthsDouble", 0.15, false, "1500000000000000",
                   -16},
        DigitsCase{"MinusTwoAndAHalf", -2.5L, true, "2500000000000000", -15},
        DigitsCase{"Fraction211_1", 211.1L, false, "2111000000000000", -13},
        // The double lies above 10^-3, the long double below it, where
        // the product with 10^18 rounds down and the digits reach 10^16.
        DigitsCase{"ThousandthDouble", 0.001, false, "1000000000000000", -18},
        DigitsCase{"ThousandthLong", 0.001L, false, "10000000000000000", -19},
        DigitsCase{"OneThird", 1.0L / 3.0L, false, "3333333333333333", -16},
        DigitsCase{"TwoThirds", 2.0L / 3.0L, false, "6666666666666667", -16},
        // The estimate of the power is one too high: scaled up by ten.
        DigitsCase{"PowerEstimateTooHigh", 0.96L, false, "9600000000000000",
                   -16},
        // Rounding reaches 10^16: seventeen digits.
        DigitsCase{"RoundsUpToSeventeenDigits", std::nextafterl(1.0L, 0.0L),
                   false, "10000000000000000", -16}),
    [](const testing::TestParamInfo<DigitsCase>& row) {
      return std::string(row.param.name);
    });

}  // namespace
}  // namespace airdist
