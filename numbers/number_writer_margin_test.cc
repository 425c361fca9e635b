// NearWholeInDouble's margin against the picture, its reference, where the
// margin is tightest: just beside the halves at each count of places, with
// a leading 1, where the 16 digits the picture rounds lie farthest
// (relatively) from the value. The shipped margin decides none of them
// wrongly; a quarter of it decides some wrongly, so the test can fail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "numbers/number_writer.h"
#include "numbers/picture.h"
#include "testing/numbers/written_number.h"
#include "testing/support/margin_sweep.h"

namespace airdist {
namespace {

// The whole number the picture's text at `places` spells: "1.000000002"
// at 9 places is 1000000002.
uint64_t PictureWhole(Picture& picture, long double value) {
  std::string digits;
  for (const char c : picture.FormatNumber(value)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return std::stoull(digits);
}

// Halves (a leading 1, then digits, then a 5 in the place after the last)
// of up to 16 significant digits, and the values up to 2.5e-15 below and
// above them (past the margin's edge), in steps of 2.5e-17 (relative).
MarginSweep SweepHalves(double margin) {
  MarginSweep sweep;
  for (int places = 0; places <= 9; ++places) {
    Picture picture;
    picture.SetPicture(FixedPicture(places));
    for (int integer_digits = 1; integer_digits + places <= 15;
         ++integer_digits) {
      const long double lead = powl(10.0L, integer_digits - 1 + places);
      for (int i = 0; i < 50; ++i) {
        // Spread over the digits after the leading 1.
        const long double tail = fmodl(i * 7919.0L * 104729.0L, lead);
        const long double half = (lead + tail + 0.5L) /
                                 powl(10.0L, static_cast<long double>(places));
        for (int step = -100; step <= 100; ++step) {
          const long double value = half * (1 + step * 2.5e-17L);
          const std::optional<uint64_t> whole =
              NumberField::Fixed(places).NearWholeInDouble(value, margin);
          if (!whole) continue;
          ++sweep.decided;
          if (*whole != PictureWhole(picture, value)) ++sweep.wrong;
        }
      }
    }
  }
  return sweep;
}

TEST(NearWholeMarginTest, TheMarginHoldsBesideEveryHalfAndAQuarterOfItDoesNot) {
  const MarginSweep shipped = SweepHalves(kNearWholeMargin);
  const MarginSweep quarter = SweepHalves(kNearWholeMargin / 4);
  ExpectTheMarginHoldsAndAQuarterFails("NearWholeInDouble beside halves",
                                       shipped, quarter);
  // More cases decided by the smaller margin, some of them wrongly.
  EXPECT_GT(quarter.decided, shipped.decided);
}

// Cases at the edge of the budget, each with what the picture prints.
TEST(NearWholeMarginTest, CasesAtTheEdgeOfTheBudget) {
  const struct {
    long double value;
    int places;
    uint64_t whole;  // the picture's
  } kCases[] = {
      // 16 digits round it up to the half, 4.9e-16 above it.
      {1.0000000014999995L, 9, 1000000002},
      {1.4999999999999996L, 0, 2},
      {10.0499999999999952L, 1, 101},
      {1234567.1234567846L, 8, 123456712345679},
      // Below by more than the 16th digit's half: the text rounds down.
      {1.0000000014999994L, 9, 1000000001},
  };
  for (const auto& c : kCases) {
    Picture picture;
    picture.SetPicture(FixedPicture(c.places));
    EXPECT_EQ(PictureWhole(picture, c.value), c.whole) << c.places;
    const std::optional<uint64_t> whole =
        NumberField::Fixed(c.places).NearWholeInDouble(c.value,
                                                       kNearWholeMargin);
    if (whole) {
      EXPECT_EQ(*whole, c.whole) << static_cast<double>(c.value);
    }
  }
  // The first case, the one a margin of 2^-51 got wrong.
  EXPECT_EQ(NumberField::Fixed(9).NearWholeInDouble(1.0000000014999995L,
                                                    kNearWholeMargin / 4),
            std::optional<uint64_t>(1000000001));
}

}  // namespace
}  // namespace airdist
