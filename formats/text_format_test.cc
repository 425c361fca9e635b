// The text format's sums: a route's total keeps the dialogue's picture
// while it fits and widens its fields when it does not; and the
// hemispheres of its positions.
#include "formats/text_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "numbers/distance_text.h"
#include "numbers/picture.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

// The hemisphere is that of the degrees printed: what prints as zero is
// north and east, and never signed.
TEST(HemispheresTextTest, WhatPrintsAsZeroIsNorthAndEast) {
  const struct {
    double latitude;
    double longitude;
    const char* text;
  } kCases[] = {
      {0, 0, " 0.0000 N    0.0000 E"},
      {-0.0, -0.0, " 0.0000 N    0.0000 E"},
      {-8.571388e-07, -1e-9, " 0.0000 N    0.0000 E"},
      {-0.0000499, -0.0000499, " 0.0000 N    0.0000 E"},
      {-0.00005, -0.00005, " 0.0001 S    0.0001 W"},
      {-33.9, -151.2, "33.9000 S  151.2000 W"},
      {51.5, 179.99999, "51.5000 N  180.0000 E"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HemispheresText({c.latitude, c.longitude}), c.text)
        << c.latitude << "," << c.longitude;
  }
}

TEST(SumDistanceTest, WidensOnlyWhenThePictureLosesTheCommas) {
  const struct {
    long double sum;
    const char* text;
  } kCases[] = {
      {898.5L, "   898.5"},
      {1445.7L, " 1,445.7"},
      {99999.94L, "99,999.9"},
      // The picture would give "100000.0" and "103807.6": the same digits
      // without their commas.
      {99999.95L, " 100,000.0"},
      {103807.6L, " 103,807.6"},
      // The picture would give its "%" form from a million up.
      {999999.95L, "1,000,000.0"},
      {1094952.837844986L, "1,094,952.8"},
      {12345678901.25L, "12,345,678,901.3"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SumDistance(c.sum), c.text) << c.text;
  }
  // A sum no width holds reads as the picture gives it.
  const long double infinity = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(SumDistance(infinity), FormatDistance(infinity));
}

class TextTotalTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  // The text for the route through `numbers`, and its total.
  std::string Route(const std::vector<int16_t>& numbers) {
    const LegMeter meter(FilledTable(), angles_);
    StringOutput out;
    TextLegWriter writer(out);
    RouteTotal total;
    for (size_t i = 0; i + 1 < numbers.size(); ++i) {
      const Leg leg = meter.Measure(numbers[i], numbers[i + 1]);
      writer.WriteLeg(leg);
      total.Add(leg);
    }
    writer.WriteTotal(total);
    return out.bytes();
  }

  AngleConstants angles_;
};

TEST_F(TextTotalTest, ALongRouteKeepsItsCommasAndTheLegsKeepThePicture) {
  // TOKYO (304) and RIO DE JANEIRO (246) back and forth, nine legs.
  std::vector<int16_t> route;
  for (int i = 0; i < 10; ++i) route.push_back(i % 2 == 0 ? 304 : 246);
  const std::string text = Route(route);
  const std::string leg =
      "11,534.2 STATUTE MILES  10,022.9 NAUTICAL MILES  18,558.5 "
      "KILOMETERS\n";
  const std::string total =
      "TOTAL:\n"
      " 103,807.6 STATUTE MILES  90,206.4 NAUTICAL MILES   167,026.7 "
      "KILOMETERS\n";
  ASSERT_GE(text.size(), total.size());
  EXPECT_EQ(text.substr(text.size() - total.size()), total);
  EXPECT_NE(text.find("IS:\n" + leg), std::string::npos);
}

TEST_F(TextTotalTest, ARouteOfAMillionKilometresIsStillGrouped) {
  std::vector<int16_t> route;
  for (int i = 0; i < 70; ++i) route.push_back(i % 2 == 0 ? 304 : 246);
  const std::string text = Route(route);
  EXPECT_NE(text.find("TOTAL:\n 795,858.3 STATUTE MILES   691,582.4 NAUTICAL "
                      "MILES  1,280,538.1 KILOMETERS\n"),
            std::string::npos);
  EXPECT_EQ(text.find('%'), std::string::npos);
}

}  // namespace
}  // namespace airdist
