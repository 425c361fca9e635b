#include "cli/json_text.h"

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

#include "testing/cli/command_line_run.h"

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

// The repr of `value` by printf alone: the fewest %.*e digits that read
// back as it, laid out by repr's rule (plain from 10^-4 up to below 10^16).
std::string ReprByPrintf(double value) {
  char text[64];
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  std::string scientific = text;
  const size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string sign = value < 0 ? "-" : "";
  std::string digits;
  for (const char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = exponent + 1;
  const int k = static_cast<int>(digits.size());
  if (n > -4 && n <= 16) {
    if (n >= k) return sign + digits + std::string(n - k, '0') + ".0";
    if (n > 0) return sign + digits.substr(0, n) + "." + digits.substr(n);
    return sign + "0." + std::string(-n, '0') + digits;
  }
  std::snprintf(text, sizeof text, "e%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return sign + digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") +
         text;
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

// The numbers of a JSON text, as written: strings skipped.
std::vector<std::string> NumberTexts(const std::string& json) {
  std::vector<std::string> numbers;
  for (size_t i = 0; i < json.size(); ++i) {
    if (json[i] == '"') {
      for (++i; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] == '\\') ++i;
      }
    } else if (json[i] == '-' || (json[i] >= '0' && json[i] <= '9')) {
      const size_t end = json.find_first_not_of("0123456789.eE+-", i);
      numbers.push_back(json.substr(i, end - i));
      i = end - 1;
    }
  }
  return numbers;
}

// Every number the json and geojson formats write, over random routes of
// positions at random decimals, is the shortest text of its value (an
// integer where it is whole and written without a point).
TEST(JsonTextTest, TheFormatsWriteEveryNumberShortest) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> latitude(-90, 90);
  std::uniform_real_distribution<double> longitude(-180, 180);
  size_t numbers = 0;
  for (int run = 0; run < 1000; ++run) {
    std::vector<std::string> args = {
        run % 2 == 0 ? "--format=json" : "--format=geojson",
        "--decimals=" + std::to_string(run % 10), "--points=3",
        run % 3 == 0 ? "--model=wgs84" : "--model=sphere"};
    for (int place = 0; place < 2 + run % 3; ++place) {
      char text[64];
      std::snprintf(text, sizeof text, "%.9g,%.9g", latitude(random),
                    longitude(random));
      args.push_back(text);
    }
    const CommandLineRun ran = RunOnStrings(args);
    ASSERT_EQ(ran.status, 0) << ran.err;
    for (const std::string& number : NumberTexts(ran.out)) {
      ++numbers;
      const double value = std::strtod(number.c_str(), nullptr);
      if (number.find_first_of(".e") == std::string::npos) {
        EXPECT_EQ(number, std::to_string(std::llround(value))) << args[4];
      } else {
        EXPECT_EQ(number, ReprByPrintf(value)) << args[4];
      }
    }
  }
  EXPECT_GT(numbers, 40000u);
}

// The two that nlohmann's own writer gave longer: a position's latitude,
// and a route's total with six places.
TEST(JsonTextTest, TheFormatsWriteTheseShortest) {
  EXPECT_NE(RunOnStrings({"--format=json", "6.313361,0", "0,0"})
                .out.find(R"("latitude":6.313361,)"),
            std::string::npos);
  const CommandLineRun route =
      RunOnStrings({"--format=json", "--decimals=6", "285", "146", "323", "159",
                    "64", "86", "209", "109", "238"});
  EXPECT_NE(route.out.find(R"("kilometers":27710.765985,)"), std::string::npos)
      << route.out;
  EXPECT_NE(RunOnStrings({"--format=geojson", "6.313361,0", "0,0"})
                .out.find(R"("coordinates":[0,6.313361])"),
            std::string::npos);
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
