// What --direct writes: its figures at the places --decimals asks, its
// points along the way by --step, every figure of every length it takes
// in its columns, and zero degrees as north and east.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "formats/json_format.h"
#include "reports/direct_format.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

using Json = nlohmann::json;

// The fields of --direct's csv record.
enum DirectField {
  kCourse = 2,
  kArc,
  kMiles,
  kNauticalMiles,
  kKilometers,
  kReached,
  kLatitude,
  kLongitude,
  kFinalCourse,
};

bool Digits(std::string_view text) {
  return !text.empty() &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether `text` is a figure of `places` decimals: "90", "90.000".
bool FigureOf(std::string_view text, int places) {
  const size_t point = text.find('.');
  if (places == 0) return Digits(text);
  return point != std::string_view::npos && Digits(text.substr(0, point)) &&
         Digits(text.substr(point + 1)) &&
         text.size() - point - 1 == static_cast<size_t>(places);
}

// Whether the text format's line of distances has each figure grouped,
// 10,000 or more: "62,136.0 STATUTE MILES  53,995.7 NAUTICAL MILES
// 99,999.0 KILOMETERS".
bool GroupedUnits(const std::string& line) {
  size_t start = 0;
  for (const char* unit :
       {" STATUTE MILES", " NAUTICAL MILES", " KILOMETERS"}) {
    const size_t end = line.find(unit, start);
    if (end == std::string::npos) return false;
    std::string_view figure(line.data() + start, end - start);
    figure.remove_prefix(
        std::min(figure.find_first_not_of(' '), figure.size()));
    const size_t comma = figure.find(',');
    const size_t point = std::min(figure.find('.'), figure.size());
    if (comma == std::string_view::npos || comma < 1 || comma > 2 ||
        point != comma + 4 || !Digits(figure.substr(0, comma)) ||
        !Digits(figure.substr(comma + 1, 3)) ||
        (point < figure.size() && !Digits(figure.substr(point + 1)))) {
      return false;
    }
    start = end + std::string_view(unit).size();
  }
  return true;
}

TEST(DirectFormatTest, DecimalsAreTheInverseProblemsInEveryFormat) {
  for (const int places : {0, 1, 3, 9}) {
    SCOPED_TRACE(places);
    const std::string decimals = "--decimals=" + std::to_string(places);
    const CommandLineRun csv = RunOnStrings(
        {"--direct", "--format=csv", decimals, "LONDON", "90", "100"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> record = RecordFields(csv.out);
    for (const int field :
         {kCourse, kMiles, kNauticalMiles, kKilometers, kFinalCourse}) {
      EXPECT_TRUE(FigureOf(record[field], places)) << record[field];
    }
    EXPECT_TRUE(FigureOf(record[kArc], 4)) << record[kArc];
    // The json's figures are the csv's, as the inverse problem's are.
    const CommandLineRun json = RunOnStrings(
        {"--direct", "--format=json", decimals, "LONDON", "90", "100"});
    ASSERT_EQ(json.status, 0) << json.err;
    for (const auto& [key, field] : {std::pair{"course", kCourse},
                                     {"statute_miles", kMiles},
                                     {"nautical_miles", kNauticalMiles},
                                     {"kilometers", kKilometers},
                                     {"final_course", kFinalCourse}}) {
      EXPECT_NE(json.out.find("\"" + std::string(key) +
                              "\":" + FigureJson(record[field]) + ","),
                std::string::npos)
          << key << " " << json.out;
    }
    // The text says each course and distance with the places.
    const CommandLineRun text =
        RunOnStrings({"--direct", decimals, "LONDON", "90", "100"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "FROM LONDON GOING " + record[kCourse] + " FOR " +
                            record[kKilometers] + " KILOMETERS:");
    EXPECT_NE(lines[1].find("FINAL COURSE " + record[kFinalCourse]),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find(record[kMiles] + " STATUTE MILES"),
              std::string::npos)
        << lines[2];
  }
}

// --step spaces the geojson path's points as it does the inverse
// problem's; the other formats have no points and refuse it, as --points.
TEST(DirectFormatTest, StepSpacesThePathsPoints) {
  const CommandLineRun run = RunOnStrings(
      {"--direct", "--format=geojson", "--step=40", "LONDON", "90", "100"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json collection = Json::parse(run.out);
  const Json& path = collection["features"][2]["geometry"]["coordinates"];
  ASSERT_EQ(path.size(), 4u) << path;  // at 0, 40, 80 and 100 km
  for (const auto& [index, distance] :
       {std::pair{1, "40"}, {2, "80"}, {3, "100"}}) {
    const std::vector<std::string> reached = RecordFields(
        RunOnStrings({"--direct", "--format=csv", "LONDON", "90", distance})
            .out);
    EXPECT_EQ(path[index][0].dump(), reached[kLongitude]) << distance;
    EXPECT_EQ(path[index][1].dump(), reached[kLatitude]) << distance;
  }
  for (const char* format :
       {"--format=text", "--format=csv", "--format=json"}) {
    const CommandLineRun refused =
        RunOnStrings({"--direct", format, "--step=40", "LONDON", "90", "100"});
    EXPECT_EQ(refused.status, 2) << format;
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("--direct draws its points only in geojson"),
              std::string::npos)
        << refused.err;
  }
  const CommandLineRun crowded = RunOnStrings(
      {"--direct", "--format=geojson", "--step=0.25", "LONDON", "90", "30000"});
  EXPECT_EQ(crowded.status, 1);
  EXPECT_EQ(crowded.out, "");
  EXPECT_EQ(crowded.err,
            "airdist: a point every 0.25 km along 30000.0 km is more than "
            "100000 points: give a longer --step\n");
}

// Up to the longest distance, in each unit, on each model and at any
// places, every figure prints: grouped in the text's columns, a number in
// the csv and in the json, a position in the geojson. Beyond, refused.
TEST(DirectFormatTest, EveryDistanceInTheRangePrintsInEveryFormat) {
  for (const char* model : {"--model=sphere", "--model=wgs84"}) {
    for (const char* distance : {"99999", "62136mi", "53995nmi", "99998.99"}) {
      for (const int places : {0, 1, 9}) {
        SCOPED_TRACE(std::string(model) + " " + distance + " " +
                     std::to_string(places));
        const std::string decimals = "--decimals=" + std::to_string(places);
        const CommandLineRun text = RunOnStrings(
            {"--direct", model, decimals, "LONDON", "90", distance});
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out.find('%'), std::string::npos) << text.out;
        EXPECT_TRUE(GroupedUnits(Lines(text.out).back())) << text.out;
        const std::vector<std::string> record =
            RecordFields(RunOnStrings({"--direct", "--format=csv", model,
                                       decimals, "LONDON", "90", distance})
                             .out);
        for (const int field :
             {kCourse, kArc, kMiles, kNauticalMiles, kKilometers, kLatitude,
              kLongitude, kFinalCourse}) {
          char* end = nullptr;
          const double value = std::strtod(record[field].c_str(), &end);
          EXPECT_TRUE(*end == '\0' && std::isfinite(value)) << record[field];
        }
        const Json json =
            Json::parse(RunOnStrings({"--direct", "--format=json", model,
                                      decimals, "LONDON", "90", distance})
                            .out);
        EXPECT_EQ(json["kilometers"].dump(), FigureJson(record[kKilometers]));
        EXPECT_GT(json["kilometers"].get<double>(), 99900);
        const Json geojson =
            Json::parse(RunOnStrings({"--direct", "--format=geojson", model,
                                      decimals, "LONDON", "90", distance})
                            .out);
        for (const Json& feature : geojson["features"]) {
          const Json& coordinates = feature["geometry"]["coordinates"];
          const std::string written = coordinates.dump();
          EXPECT_EQ(written.find("null"), std::string::npos) << written;
        }
      }
    }
  }
  for (const char* distance :
       {"100000", "99999.01", "62136.1mi", "53996nmi", "1000000",
        "1000000000000000", "10000000000000000000000000000000"}) {
    const CommandLineRun run =
        RunOnStrings({"--direct", "--model=wgs84", "--format=csv", "LONDON",
                      "90", distance});
    EXPECT_EQ(run.status, 1) << distance;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "airdist: '" + std::string(distance) +
                           "' is too long a distance: give at most 99999 km, "
                           "62136 mi or 53995 nmi\n");
  }
}

// Along the equator the sphere's arithmetic drifts a hair south; what
// prints as zero is still north.
TEST(DirectFormatTest, ZeroIsNorthAndEast) {
  const CommandLineRun run = RunOnStrings({"--direct", "0,179", "90", "500"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out).at(1),
            "REACHED  0.0000 N  176.5037 W  FINAL COURSE 90.0");
}

}  // namespace
}  // namespace airdist
