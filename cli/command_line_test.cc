// The command line in-process on string-backed streams: its help, the
// listing and the json read back, the models' courses and the points.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cities/city_table.h"
#include "testing/cities/table_city.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

TEST(CommandLineTest, HelpGoesToStandardOutput) {
  const CommandLineRun run = RunOnStrings({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("Usage: airdist ", 0), 0u);
  for (const char* form :
       {"--batch [FILE]", "--list [PREFIX]", "--format", "--version",
        "CITY CITY [CITY...]", "--explain CITY CITY", "--model=MODEL",
        "--course", "--points=N", "geojson", "wgs84"}) {
    EXPECT_NE(run.out.find(form), std::string::npos) << form;
  }
  // It fits a terminal of 80 columns.
  size_t start = 0;
  for (size_t end; (end = run.out.find('\n', start)) != std::string::npos;
       start = end + 1) {
    EXPECT_LT(end - start, 80u) << run.out.substr(start, end - start);
  }
}

// Every row of the table, read back from the json and the csv listings:
// the same single, north and east positive.
TEST(ListTest, EveryRowReadsBackAsStored) {
  const CityTable& table = FilledTable();
  const CommandLineRun json = RunOnStrings({"--list", "--format=json"});
  const CommandLineRun csv = RunOnStrings({"--list", "--format=csv"});
  std::istringstream json_lines(json.out);
  std::istringstream csv_lines(csv.out);
  std::string line;
  std::getline(csv_lines, line);
  EXPECT_EQ(line, "number,name,latitude,longitude");
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const size_t i = static_cast<size_t>(n);
    ASSERT_TRUE(std::getline(json_lines, line));
    const nlohmann::json row = nlohmann::json::parse(line);
    EXPECT_EQ(row["number"], n);
    EXPECT_EQ(row["name"], table.names[i]);
    EXPECT_EQ(row["latitude"].get<float>(), table.latitudes[i]) << n;
    EXPECT_EQ(row["longitude"].get<float>(), -table.longitudes[i]) << n;

    ASSERT_TRUE(std::getline(csv_lines, line));
    std::istringstream fields(line);
    std::string number, name, latitude, longitude;
    std::getline(fields, number, ',');
    std::getline(fields, name, ',');
    std::getline(fields, latitude, ',');
    std::getline(fields, longitude, ',');
    EXPECT_EQ(number, std::to_string(n));
    EXPECT_EQ(name, table.names[i]);
    EXPECT_EQ(std::strtof(latitude.c_str(), nullptr), table.latitudes[i]);
    EXPECT_EQ(std::strtof(longitude.c_str(), nullptr), -table.longitudes[i]);
  }
  EXPECT_FALSE(std::getline(json_lines, line));
}

TEST(CommandLineTest, JsonParsesBackWithEveryField) {
  for (const char* model : {"sphere", "wgs84"}) {
    const CommandLineRun run = RunOnStrings(
        {"--format=json", "--model", model, "NOME", "TOKYO", "LONDON"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<nlohmann::json> records;
    size_t start = 0;
    for (size_t end; (end = run.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
      records.push_back(
          nlohmann::json::parse(run.out.substr(start, end - start)));
    }
    ASSERT_EQ(records.size(), 3u);
    for (const nlohmann::json& leg : {records[0], records[1]}) {
      for (const char* field :
           {"arc_degrees", "statute_miles", "nautical_miles", "kilometers",
            "initial_course", "final_course"}) {
        EXPECT_TRUE(leg.at(field).is_number()) << field;
      }
      EXPECT_EQ(leg.at("model"), model);
      EXPECT_GE(leg.at("initial_course").get<double>(), 0);
      EXPECT_LT(leg.at("final_course").get<double>(), 360);
    }
    EXPECT_EQ(records[0].at("origin").at("longitude"), -165.417);
    EXPECT_EQ(records[2].at("total").at("model"), model);
    EXPECT_NEAR(records[2].at("total").at("kilometers").get<double>(),
                records[0].at("kilometers").get<double>() +
                    records[1].at("kilometers").get<double>(),
                0.1);
  }
}

// On short legs the sphere and the ellipsoid steer nearly alike: the
// courses printed by the two models differ by well under a degree.
TEST(CommandLineTest, TheModelsCoursesAgreeOnShortLegs) {
  const std::string pairs =
      "LONDON,PARIS\nBOSTON,NEW YORK JFK\nBALTIMORE,WASHINGTON\n"
      "GLASGOW,LONDON\nLOS ANGELES,SAN DIEGO\nRIO DE JANEIRO,SAO PAULA\n";
  const CommandLineRun sphere =
      RunOnStrings({"--batch", "--format=json"}, pairs);
  const CommandLineRun wgs84 =
      RunOnStrings({"--batch", "--format=json", "--model=wgs84"}, pairs);
  ASSERT_EQ(sphere.status, 0) << sphere.err;
  ASSERT_EQ(wgs84.status, 0) << wgs84.err;
  size_t a = 0;
  size_t b = 0;
  int legs = 0;
  for (size_t a_end, b_end;
       (a_end = sphere.out.find('\n', a)) != std::string::npos &&
       (b_end = wgs84.out.find('\n', b)) != std::string::npos;
       a = a_end + 1, b = b_end + 1, ++legs) {
    const auto s = nlohmann::json::parse(sphere.out.substr(a, a_end - a));
    const auto e = nlohmann::json::parse(wgs84.out.substr(b, b_end - b));
    ASSERT_LT(e.at("kilometers").get<double>(), 1000);
    for (const char* course : {"initial_course", "final_course"}) {
      const double turn = std::remainder(
          s.at(course).get<double>() - e.at(course).get<double>(), 360.0);
      EXPECT_LT(std::fabs(turn), 0.5)
          << s.at("origin").at("name") << " " << course;
    }
  }
  EXPECT_EQ(legs, 6);
}

TEST(CommandLineTest, GeoJsonDrawsSixtyFourPointsUnlessTold) {
  for (const auto& [points, expected] :
       {std::pair<const char*, size_t>{nullptr, 64},
        std::pair<const char*, size_t>{"--points=5", 5}}) {
    std::vector<std::string> args = {"--format=geojson", "LONDON", "PARIS"};
    if (points != nullptr) args.push_back(points);
    const CommandLineRun run = RunOnStrings(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto collection = nlohmann::json::parse(run.out);
    const auto& line = collection.at("features").at(2);
    EXPECT_EQ(line.at("geometry").at("type"), "LineString");
    EXPECT_EQ(line.at("geometry").at("coordinates").size(), expected);
    EXPECT_EQ(line.at("properties").count("points"), 0u);
  }
}

// --step places the points of every format that shows them: LONDON to
// PARIS every 100 km is 0, 100, 200, 300 and the whole leg.
TEST(CommandLineTest, AStepPlacesThePointsOfEveryFormat) {
  for (const char* model : {"-msphere", "-mwgs84"}) {
    SCOPED_TRACE(model);
    const std::string last =
        std::string(model) == "-msphere" ? "339.7" : "340.0";
    const CommandLineRun text =
        RunOnStrings({"--step=100", model, "LONDON", "PARIS"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 7);
    EXPECT_NE(text.out.find("     200.0 KILOMETERS\nPOINT     4"),
              std::string::npos);
    EXPECT_NE(text.out.find("POINT     5  48.8441 N    2.3562 E     " + last +
                            " KILOMETERS\n"),
              std::string::npos);

    const CommandLineRun csv =
        RunOnStrings({"-fcsv", "--step=100", model, "LONDON", "PARIS"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 7);
    EXPECT_NE(csv.out.find(",4,"), std::string::npos);
    EXPECT_NE(csv.out.find(",5,48.8441,2.3562," + last + "\n"),
              std::string::npos);

    const CommandLineRun json =
        RunOnStrings({"-f", "json", "--step=100", model, "LONDON", "PARIS"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto points = nlohmann::json::parse(json.out).at("points");
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[3].at("kilometers"), 300.0);
    EXPECT_EQ(points[4].at("latitude"), 48.8441);
    EXPECT_EQ(points[4].at("kilometers").dump(), last);

    const CommandLineRun geojson =
        RunOnStrings({"-fgeojson", "--step", "100", model, "LONDON", "PARIS"});
    ASSERT_EQ(geojson.status, 0) << geojson.err;
    const auto line = nlohmann::json::parse(geojson.out).at("features").at(2);
    EXPECT_EQ(line.at("geometry").at("coordinates").size(), 5u);
    EXPECT_EQ(line.at("geometry").at("coordinates")[4],
              nlohmann::json::parse("[2.3562,48.8441]"));
  }
}

TEST(CommandLineTest, ALongRoutesTotalKeepsItsCommas) {
  std::vector<std::string> args;
  for (int i = 0; i < 5; ++i) args.insert(args.end(), {"304", "246"});
  const CommandLineRun run = RunOnStrings(args);
  EXPECT_EQ(run.status, 0);
  const std::string total =
      "TOTAL:\n"
      " 103,807.6 STATUTE MILES  90,206.4 NAUTICAL MILES   167,026.7 "
      "KILOMETERS\n";
  ASSERT_GE(run.out.size(), total.size());
  EXPECT_EQ(run.out.substr(run.out.size() - total.size()), total);
}

TEST(CommandLineTest, ExplainsOnePair) {
  const CommandLineRun run = RunOnStrings({"--explain", "LONDON", "PARIS"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("LONDON TO PARIS\n", 0), 0u);
  EXPECT_NE(run.out.find("339.653     339.968"), std::string::npos);
}

}  // namespace
}  // namespace airdist
