#include "cli/option_values.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace airdist {
namespace {

TEST(ParseWholeTest, DigitsWithinTheRangeOnly) {
  for (const auto& [text, number] : {std::pair<std::string_view, int>{"2", 2},
                                     {"007", 7},
                                     {"100000", 100000},
                                     {"0000000000000000000000002", 2}}) {
    int got = -1;
    EXPECT_TRUE(ParseWhole(text, 2, 100000, &got)) << text;
    EXPECT_EQ(got, number) << text;
  }
  for (const std::string_view text :
       {"", "1", "100001", "+5", "-5", " 5", "5 ", "5.0", "0x10", "1e3",
        "4294967298", "99999999999999999999"}) {
    int got = -1;
    EXPECT_FALSE(ParseWhole(text, 2, 100000, &got)) << text;
    EXPECT_EQ(got, -1) << text;
  }
}

TEST(ParseStepTest, PlainDecimalsFromTheLeastUp) {
  for (const auto& [text, kilometers] :
       {std::pair<std::string_view, double>{"0.25", 0.25},
        {".5", 0.5},
        {"5.", 5},
        {"500", 500},
        {"012.50", 12.5}}) {
    double got = -1;
    EXPECT_TRUE(ParseStep(text, 0.25, &got)) << text;
    EXPECT_EQ(got, kilometers) << text;
  }
  for (const std::string_view text :
       {"", ".", "0.2499999999", "0", "-1", "+1", "1e3", "1.2.3", "inf", "nan",
        "0x10", "5 ", " 5", "5km"}) {
    double got = -1;
    EXPECT_FALSE(ParseStep(text, 0.25, &got)) << text;
    EXPECT_EQ(got, -1) << text;
  }
}

TEST(ParseKindsTest, TheThreeNamesExactly) {
  struct Case {
    const char* name;
    bool read;
    uint8_t kinds;
  };
  const Case cases[] = {
      {"airports", true, kNearAirports},
      {"cities", true, kNearCities},
      {"all", true, kNearEveryKind},
      {"Cities", false, 0},
      {"city", false, 0},
      {"cities ", false, 0},
      {"", false, 0},
      {"airport", false, 0},
  };
  for (const Case& c : cases) {
    uint8_t kinds = 0;
    EXPECT_EQ(ParseKinds(c.name, &kinds), c.read) << c.name;
    EXPECT_EQ(kinds, c.kinds) << c.name;
  }
}

TEST(ParseModelTest, TheTwoNamesExactly) {
  Model model = Model::kSphere;
  EXPECT_TRUE(ParseModel("wgs84", &model));
  EXPECT_EQ(model, Model::kWgs84);
  EXPECT_TRUE(ParseModel("sphere", &model));
  EXPECT_EQ(model, Model::kSphere);
  for (const std::string_view name : {"", "WGS84", "wgs", "sphere "}) {
    EXPECT_FALSE(ParseModel(name, &model)) << name;
  }
}

}  // namespace
}  // namespace airdist
