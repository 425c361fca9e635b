#include "formats/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "testing/formats/repr_by_printf.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

std::string DoubleText(double value) {
  char text[kLongestJsonDouble];
  return std::string(text, WriteJsonDouble(value, text));
}

TEST(WriteJsonDoubleTest, WritesAsPythonsRepr) {
  // Each text as python3's repr(value) gives it.
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {6.313361, "6.313361"},      // nlohmann: 6.3133609999999996
           {92569.4303, "92569.4303"},  // nlohmann: 92569.43030000001
           {339.0, "339.0"},
           {100.0, "100.0"},
           {0.1, "0.1"},
           {0.30000000000000004, "0.30000000000000004"},
           {0.0001, "0.0001"},
           {1e-05, "1e-05"},
           {-8.571388e-07, "-8.571388e-07"},
           {-1.3619348e-08, "-1.3619348e-08"},
           {2.5e-10, "2.5e-10"},
           {1234567890123456.0, "1234567890123456.0"},
           {1e16, "1e+16"},
           {1e22, "1e+22"},
           {123456789012345678.0, "1.2345678901234568e+17"},
           {5e-324, "5e-324"},
           {1.7976931348623157e+308, "1.7976931348623157e+308"},
       }) {
    EXPECT_EQ(DoubleText(c.value), c.text) << c.text;
  }
}

TEST(WriteJsonDoubleTest, ZeroHasNoSignAndNoNumberIsNull) {
  EXPECT_EQ(DoubleText(0.0), "0.0");
  EXPECT_EQ(DoubleText(-0.0), "0.0");
  EXPECT_EQ(DoubleText(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(DoubleText(-std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(DoubleText(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(WriteJsonDoubleTest, AgreesWithPrintfsShortestOverRandomDoubles) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> degrees(-180, 180);
  std::uniform_int_distribution<int> places(0, 9);
  for (int i = 0; i < 20000; ++i) {
    double value = 0;
    switch (i % 3) {
      case 0: {  // any bits that are a finite number
        const uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) continue;
        break;
      }
      case 1:  // a degree, as the formats write coordinates
        value = static_cast<double>(static_cast<float>(degrees(random)));
        break;
      default: {  // a figure of a few places, as the totals are
        const double scale = std::pow(10.0, places(random));
        value = std::round(std::fabs(degrees(random)) * 600 * scale) / scale;
        if (value == 0) continue;
      }
    }
    ASSERT_EQ(DoubleText(value), ReprByPrintf(value)) << value;
  }
}

TEST(JsonTextTest, IsTheDumpButForItsDoubles) {
  const Json value = Json::parse(
      R"({"name":"S\u00e3o \"Paulo\"\n","n":null,"t":true,"i":-3,)"
      R"("u":18446744073709551615,"list":[1.5,[],{}],"o":{"x":0.0}})");
  EXPECT_EQ(JsonText(value),
            value.dump(-1, ' ', false, Json::error_handler_t::replace));
  Json lat;
  lat["latitude"] = 6.313361;
  lat["kilometers"] = 92569.4303;
  EXPECT_EQ(JsonText(lat), R"({"latitude":6.313361,"kilometers":92569.4303})");
}

TEST(JsonTextTest, ReplacesBytesThatAreNoUtf8) {
  const Json value = std::string(
      "a\xff"
      "b");
  EXPECT_EQ(JsonText(value),
            "\"a\xef\xbf\xbd"
            "b\"");
}

}  // namespace
}  // namespace airdist
