// The json writer's direct path against the JSON values it replaces: every
// figure text of the figures' ranges, and whole legs on both models.
#include "formats/json_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>

#include "formats/json_text.h"
#include "formats/number_text.h"
#include "places/position_text.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

std::string Appended(const std::string& text, int places) {
  std::string room = text + std::string(32, 'x');
  char* const end =
      FigureJsonInPlace(room.data(), room.data() + text.size(), places);
  return std::string(room.data(), end);
}

// Every text of one place below 100000 and of four below 360: the ranges
// where FigureJsonInPlace writes without a JSON value.
TEST(FigureJsonTest, EveryTextOfTheRangesDumpsAsTheValue) {
  int differences = 0;
  const struct {
    int places;
    int64_t scale;
    int64_t texts;
  } kRanges[] = {{1, 10, 1000000}, {4, 10000, 3600000}};
  for (const auto& range : kRanges) {
    for (int64_t i = 0; i < range.texts; ++i) {
      std::string decimals = std::to_string(i % range.scale);
      decimals.insert(0, static_cast<size_t>(range.places) - decimals.size(),
                      '0');
      const std::string text = std::to_string(i / range.scale) + "." + decimals;
      if (Appended(text, range.places) != FigureJson(text) &&
          ++differences <= 5) {
        ADD_FAILURE() << text << ": " << Appended(text, range.places) << " vs "
                      << FigureJson(text);
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// The other counts of places: texts across their range, the smallest
// (where a double is written with an exponent) and the largest included.
TEST(FigureJsonTest, SampledTextsOfEveryPlacesReadBackAsTheValue) {
  std::mt19937_64 random(43);
  int differences = 0;
  for (int places = 0; places <= kMostDecimals; ++places) {
    for (int i = 0; i < 40000; ++i) {
      const long double value =
          i % 4 == 0 ? ldexpl(1, -static_cast<int>(random() % 40))
                     : static_cast<long double>(random() % 10000000000) /
                           static_cast<long double>(random() % 100000 + 1);
      const std::string text = FixedDecimals(value, places);
      const std::string appended = Appended(text, places);
      if ((appended != FigureJson(text) || !nlohmann::json::accept(appended)) &&
          ++differences <= 5) {
        ADD_FAILURE() << text << ": " << Appended(text, places) << " vs "
                      << FigureJson(text);
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// Outside the ranges, and texts not of the figures' form, the value decides.
TEST(FigureJsonTest, OtherTextsGoThroughTheValue) {
  const struct {
    const char* text;
    int places;
  } kCases[] = {{"100000.0", 1},
                {"123456789012345.5", 1},
                {"360.0000", 4},
                {"1234.5000", 4},
                {"-0.5", 1},
                {"-0.0", 1},
                {"%1234567890123456.0", 1},
                {"0.5", 4}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Appended(c.text, c.places), FigureJson(c.text)) << c.text;
  }
  EXPECT_EQ(Appended("50.0800", 4), "50.08");
  EXPECT_EQ(Appended("360.0000", 4), "360.0");
}

// The line written for a leg is its object's text, for pairs all over the
// table, both ways, on both models.
TEST(JsonLegWriterTest, WritesTheDumpedObject) {
  ResetArithmetic();
  const AngleConstants angles = ComputeAngleConstants();
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    const LegMeter meter(FilledTable(), angles, model);
    StringOutput out;
    JsonLegWriter writer(out);
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
      const auto origin = static_cast<int16_t>(1 + (i * 97) % kCityCount);
      const auto destination =
          static_cast<int16_t>(1 + (i * 211 + i / 337) % kCityCount);
      const Leg leg = meter.Measure(origin, destination);
      writer.WriteLeg(leg);
      expected += JsonText(LegObject(leg)) + "\n";
    }
    EXPECT_EQ(out.bytes(), expected) << ModelName(model);
  }
}

// Positions have no row whose object is kept: a leg between two of them
// still writes each its own.
TEST(JsonLegWriterTest, WritesEachPositionsOwnObject) {
  ResetArithmetic();
  const AngleConstants angles = ComputeAngleConstants();
  const LegMeter meter(FilledTable(), angles);
  StringOutput out;
  JsonLegWriter writer(out);
  std::string expected;
  for (int i = 0; i < 50; ++i) {
    const CityRecord a = PositionRecord({-60.0 + 2.5 * i, 170.0 - 7 * i});
    const CityRecord b = PositionRecord({45.0 - i, -120.0 + 3 * i});
    const CityRecord row = FilledTable().Record(static_cast<int16_t>(1 + i));
    for (const auto& [origin, destination] :
         {std::pair{a, b}, std::pair{b, a}, std::pair{a, row},
          std::pair{row, b}}) {
      const Leg leg = meter.Measure(origin, destination);
      writer.WriteLeg(leg);
      expected += JsonText(LegObject(leg)) + "\n";
    }
  }
  EXPECT_EQ(out.bytes(), expected);
}

}  // namespace
}  // namespace airdist
