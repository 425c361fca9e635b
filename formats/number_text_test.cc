#include "formats/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "formats/printed_leg.h"
#include "testing/support/margin_sweep.h"

namespace airdist {
namespace {

TEST(FixedDecimalsTest, RoundsAsTheDialoguesPicture) {
  // Half up on the decimal digits: 0.15 gives 0.2 as in the dialogue.
  EXPECT_EQ(FixedDecimals(0.15L, 1), "0.2");
  EXPECT_EQ(FixedDecimals(0.15, 1), "0.2");
  EXPECT_EQ(FixedDecimals(0.0L, 1), "0.0");
  EXPECT_EQ(FixedDecimals(3461.44999L, 1), "3461.4");
  EXPECT_EQ(FixedDecimals(99999.95L, 1), "100000.0");  // no grouping
  EXPECT_EQ(FixedDecimals(1234567.89L, 1), "1234567.9");
  EXPECT_EQ(FixedDecimals(50.08294L, 4), "50.0829");
  EXPECT_EQ(FixedDecimals(179.99998L, 4), "180.0000");
}

TEST(FixedDecimalsTest, TakesNoneToNineDecimals) {
  EXPECT_EQ(FixedDecimals(3461.44999L, 0), "3461");  // no point
  EXPECT_EQ(FixedDecimals(0.5L, 0), "1");            // half up
  EXPECT_EQ(FixedDecimals(3461.444449L, 5), "3461.44445");
  EXPECT_EQ(FixedDecimals(0.123456789L, 9), "0.123456789");
  EXPECT_EQ(FixedDecimals(5569.4L, 9), "5569.400000000");
}

TEST(CourseDecimalsTest, WhatReaches360IsZeroAtAnyPlaces) {
  struct CourseCase {
    long double course;
    int places;
    const char* text;
  };
  for (const CourseCase& c : std::initializer_list<CourseCase>{
           {359.96L, 1, "0.0"},
           {359.94L, 1, "359.9"},
           {359.9996L, 3, "0.000"},
           {359.9994L, 3, "359.999"},
           {359.5L, 0, "0"},  // halves to even: 360
           {0.5L, 0, "0"},
           {1.5L, 0, "2"},
           {149.4567891234L, 9, "149.456789123"},
       }) {
    EXPECT_EQ(CourseDecimals(c.course, c.places), c.text)
        << static_cast<double>(c.course) << " " << c.places;
  }
}

// CourseUnitsInDouble against CourseDecimals, its oracle, beside halves
// at every count of places: the course a few units of its long double
// from the half, and up to 2^-49 (relative) either side, past the
// margin's edge. Counts the cases decided, and those decided wrongly.
MarginSweep SweepCourseHalves(double margin) {
  MarginSweep sweep;
  std::mt19937_64 random(49);
  for (int places = 0; places <= kMostDecimals; ++places) {
    const auto scale = static_cast<uint64_t>(kCoursePlaceScales[places]);
    std::uniform_int_distribution<uint64_t> units(0, 360 * scale - 1);
    for (int i = 0; i < 300; ++i) {
      const long double half =
          (static_cast<long double>(units(random)) + 0.5L) /
          static_cast<long double>(scale);
      std::vector<long double> courses;
      long double below = half;
      long double above = half;
      for (int step = 0; step < 8; ++step) {
        courses.push_back(below = nextafterl(below, 0.0L));
        courses.push_back(above = nextafterl(above, 360.0L));
      }
      for (int step = -64; step <= 64; ++step) {
        courses.push_back(half * (1 + step * 0x1p-55L));
      }
      for (const long double course : courses) {
        const std::optional<uint64_t> n =
            CourseUnitsInDouble(course, places, margin);
        if (!n) continue;
        ++sweep.decided;
        char text[kLongestNumberText];
        const NumberField field =
            places == 0 ? NumberField::Whole() : NumberField::Fixed(places);
        if (std::string(text, field.WriteScaled(*n, text)) !=
            CourseDecimals(course, places)) {
          ++sweep.wrong;
        }
      }
    }
  }
  return sweep;
}

TEST(CourseUnitsMarginTest,
     TheMarginHoldsBesideEveryHalfAndAQuarterOfItDoesNot) {
  const MarginSweep shipped = SweepCourseHalves(kCourseUnitsMargin);
  const MarginSweep quarter = SweepCourseHalves(kCourseUnitsMargin / 4);
  ExpectTheMarginHoldsAndAQuarterFails("CourseUnitsInDouble beside halves",
                                       shipped, quarter);
}

}  // namespace
}  // namespace airdist
