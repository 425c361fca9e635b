// The json and geojson formats, run on the command line, write every
// number as its shortest text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "testing/cli/command_line_run.h"
#include "testing/formats/repr_by_printf.h"

namespace airdist {
namespace {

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

}  // namespace
}  // namespace airdist
