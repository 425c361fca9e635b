#include "formats/decided_leg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "formats/number_text.h"
#include "formats/printed_leg.h"
#include "numbers/number_writer.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

std::string UnitsText(uint64_t units, int places) {
  char text[32];
  return std::string(text, WriteUnits(units, places, text));
}

std::string ScaledText(uint64_t units, int places) {
  char text[NumberField::kLongestText];
  const NumberField field =
      places == 0 ? NumberField::Whole() : NumberField::Fixed(places);
  return std::string(text, field.WriteScaled(units, text));
}

// Every whole number of up to five digits and each digit count's edges to
// 20 digits, at every count of places: NumberField's own text.
TEST(WriteUnitsTest, WritesWhatTheNumberFieldWrites) {
  for (int places = 0; places <= 9; ++places) {
    for (uint64_t n = 0; n < 100000; ++n) {
      ASSERT_EQ(UnitsText(n, places), ScaledText(n, places)) << n;
    }
    for (uint64_t power = 10; power <= 1000000000000000000u; power *= 10) {
      for (const uint64_t n : {power - 1, power, power + 1, 5 * power}) {
        ASSERT_EQ(UnitsText(n, places), ScaledText(n, places)) << n;
      }
    }
  }
  EXPECT_EQ(UnitsText(5, 1), "0.5");
  EXPECT_EQ(UnitsText(0, 3), "0.000");
  EXPECT_EQ(UnitsText(34614, 1), "3461.4");
  EXPECT_EQ(UnitsText(3461, 0), "3461");
  EXPECT_EQ(UnitsText(UINT64_MAX, 0), "18446744073709551615");
}

// The text is written a word at a time, past its end: never past 21
// bytes from its start, whatever the digits and places, and what lies
// between the end and there is no part of it.
TEST(WriteUnitsTest, WritesWithinItsRoom) {
  for (int places = 0; places <= 9; ++places) {
    for (uint64_t power = 1; power <= 1000000000000000000u; power *= 10) {
      for (const uint64_t n : {power - 1, power, 7 * power + 3, UINT64_MAX}) {
        char text[48];
        std::fill(std::begin(text), std::end(text), '#');
        char* const end = WriteUnits(n, places, text);
        ASSERT_LE(end - text, 21) << n;
        for (size_t i = 21; i < sizeof text; ++i) {
          ASSERT_EQ(text[i], '#') << n << " at " << places << ": byte " << i;
        }
        ASSERT_EQ(std::string(text, end), ScaledText(n, places));
      }
    }
  }
}

// Where it decides, a decided leg prints as the leg measured and printed
// by the writers' own texts: every pair of a spread of the table's rows
// at every count of places; it leaves few undecided (about 1.5 %).
TEST(DecideSphereLegTest, PrintsAsTheMeasuredLeg) {
  const AngleConstants angles = ComputeAngleConstants();
  const CityTable& table = LoadBuiltInCities().table;
  int decided = 0;
  int legs = 0;
  for (int places = 0; places <= 9; ++places) {
    for (int16_t a = 1; a <= kCityCount; a += 7) {
      for (int16_t b = 1; b <= kCityCount; b += 3) {
        const SphereCity origin =
            PrepareSphereCity(table.Record(a).Stored(), angles, kOriginChecks);
        const SphereCity destination = PrepareSphereCity(
            table.Record(b).Stored(), angles, kDestinationChecks);
        ++legs;
        const std::optional<DecidedLeg> leg =
            DecideSphereLeg(origin, destination, angles, places);
        if (!leg) continue;
        ++decided;
        const LegFigures f =
            MeasureSphereLegRounded(origin, destination, angles, places)
                .figures;
        ASSERT_EQ(UnitsText(leg->arc_units, 4),
                  FixedDecimals(f.arc_degrees, 4));
        ASSERT_EQ(UnitsText(leg->distance_units[0], places),
                  FixedDecimals(f.statute_miles, places));
        ASSERT_EQ(UnitsText(leg->distance_units[1], places),
                  FixedDecimals(f.nautical_miles, places));
        ASSERT_EQ(UnitsText(leg->distance_units[2], places),
                  FixedDecimals(f.kilometers, places));
        ASSERT_EQ(UnitsText(leg->initial_course_units, places),
                  CourseDecimals(f.initial_course, places));
        ASSERT_EQ(UnitsText(leg->final_course_units, places),
                  CourseDecimals(f.final_course, places));
      }
    }
  }
  EXPECT_GT(decided, legs * 95 / 100);
}

// A city the double paths refuse (a latitude whose sine is out of range)
// is never decided.
TEST(DecideSphereLegTest, LeavesARefusedCityUndecided) {
  const AngleConstants angles = ComputeAngleConstants();
  SphereCity huge;
  huge.sin_latitude = 2;
  huge.cos_latitude = 0;
  const SphereCity plain =
      PrepareSphereCity(StoredPosition{51.5f, 0.0f}, angles, kOriginChecks);
  EXPECT_FALSE(DecideSphereLeg(huge, plain, angles, 1));
  EXPECT_FALSE(DecideSphereLeg(plain, huge, angles, 1));
  ClearFloatingFlags();
}

}  // namespace
}  // namespace airdist
