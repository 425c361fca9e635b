// The maps read back at the hard places, case by case: a leg at a pole
// and on the antimeridian, --direct's path in its box, a position again,
// and the totals of a batch of routes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/cli/command_line_run.h"
#include "testing/cli/map_read_back.h"

namespace airdist {
namespace {

using Json = nlohmann::json;

// A leg from pole to pole runs down one meridian, and a leg of nothing at
// a pole stays there: once drawn across the map from a pole's longitude.
TEST(MapSoundness, ALegAtAPoleRunsAlongOneMeridian) {
  const struct {
    std::vector<std::string> places;
    double latitude_from, latitude_to;
  } kCases[] = {
      {{"90,0", "-90,0"}, 90, -90},
      {{"-90,180", "-90,-180"}, -90, -90},
      {{"90,180", "90,-180"}, 90, 90},
      {{"90,0", "10,20"}, 90, 10},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = {"--format=svg", "--"};
    args.insert(args.end(), c.places.begin(), c.places.end());
    const std::string svg = RunOnStrings(args).out;
    const std::vector<std::string> legs = LegPaths(svg);
    ASSERT_FALSE(legs.empty()) << c.places[0];
    const auto parts = Subpaths(legs[0]);
    ASSERT_EQ(parts.size(), 1u) << c.places[0] << " " << legs[0];
    for (const Position& p : parts[0]) {
      EXPECT_EQ(p.longitude, parts[0][0].longitude) << c.places[0];
    }
    EXPECT_EQ(parts[0].front().latitude, c.latitude_from);
    EXPECT_EQ(parts[0].back().latitude, c.latitude_to);
    args[0] = "--format=geojson";
    const auto lines = LegLines(Json::parse(RunOnStrings(args).out));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 1u) << c.places[0];
    for (const Position& p : lines[0][0]) {
      EXPECT_EQ(p.longitude, lines[0][0][0].longitude) << c.places[0];
    }
  }
}

// A leg of nothing, or along the antimeridian, stays on one side of it:
// once a line from -180 to 180, or drawn at -180 between Points at 180.
TEST(MapSoundness, ALegOnTheAntimeridianStaysOnOneSide) {
  const struct {
    std::vector<std::string> args;
    double longitude;
  } kCases[] = {
      {{"--step=500", "0,-180", "0,180"}, -180},
      {{"--points=2", "0,-180", "0,180"}, -180},
      {{"--points=2", "90,180", "90,-180"}, 180},
      {{"10,180", "20,180"}, 180},
      {{"--model=wgs84", "10,180", "20,180"}, 180},
      {{"10,-180", "20,180"}, -180},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = {"--format=geojson"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Json collection = Json::parse(RunOnStrings(args).out);
    const auto lines = LegLines(collection);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 1u) << c.args.back();
    for (const Position& p : lines[0][0]) {
      EXPECT_EQ(p.longitude, c.longitude) << c.args.back();
    }
  }
}

// --direct's path is boxed with its every position: over the North Pole,
// round the world.
TEST(MapSoundness, TheDirectPathIsInItsBox) {
  const struct {
    std::vector<std::string> args;
    double west, south, east, north;
  } kCases[] = {
      {{"LONDON", "0", "10000"}, -180, 38.57435, 180, 90},
      {{"LONDON", "90", "40000"}, 0, -51.5, -0.47778165, 51.5},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = {"--direct", "--format=geojson"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Json collection = Json::parse(RunOnStrings(args).out);
    const Json& features = collection.at("features");
    ASSERT_EQ(features.size(), 3u);
    const Json& path = features[2];
    ASSERT_TRUE(path.contains("bbox")) << c.args[1];
    EXPECT_EQ(path.at("bbox"), Json::array({c.west, c.south, c.east, c.north}))
        << c.args[1];
    EXPECT_EQ(collection.at("bbox"), path.at("bbox")) << c.args[1];
    const auto lines = LegLines(collection);
    ASSERT_EQ(lines.size(), 1u);
    for (const auto& part : lines[0]) {
      for (const Position& p : part) {
        EXPECT_TRUE(Holds(path.at("bbox"), p)) << c.args[1];
      }
    }
  }
}

// A position that comes again is the same place, as a row is: one Point,
// one dot, one label.
TEST(MapSoundness, APositionAgainIsTheSamePlace) {
  const struct {
    std::vector<std::string> places;
    size_t count;
  } kCases[] = {
      {{"0,0", "0,90", "0,180"}, 3},
      {{"0,0", "10,10", "0,0", "10,10"}, 2},
      {{"51.5,0", "51.5N 0E", "LONDON"}, 2},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = {"--format=geojson"};
    args.insert(args.end(), c.places.begin(), c.places.end());
    EXPECT_EQ(CountOf(RunOnStrings(args).out, R"("type":"Point")"), c.count)
        << c.places[1];
    args[0] = "--format=svg";
    const std::string svg = RunOnStrings(args).out;
    EXPECT_EQ(CountOf(svg, R"(<circle class="city")"), c.count) << c.places[1];
    EXPECT_EQ(CountOf(svg, R"(<text class="label")"), c.count) << c.places[1];
  }
}

// Each route of a batch keeps its total: once only the last one's.
TEST(MapSoundness, ABatchOfRoutesWritesEachTotal) {
  const std::string input = "LONDON,PARIS,ROME\nNOME,TOKYO\nTOKYO,NOME,OSLO\n";
  const Json collection =
      Json::parse(RunOnStrings({"--batch", "--format=geojson"}, input).out);
  EXPECT_FALSE(collection.contains("total"));
  EXPECT_EQ(collection.at("totals"),
            Json::parse(R"([{"line":1,"arc_degrees":13.0005,)"
                        R"("statute_miles":898.5,"nautical_miles":780.8,)"
                        R"("kilometers":1445.7,"model":"sphere"},)"
                        R"({"line":3,"arc_degrees":98.7869,)"
                        R"("statute_miles":6827.5,"nautical_miles":5932.9,)"
                        R"("kilometers":10985.4,"model":"sphere"}])"));
  // In the caption, under the map (the title names the routes too).
  const std::string out = RunOnStrings({"--batch", "--format=svg"}, input).out;
  const std::string svg = out.substr(out.find("<g class=\"caption\""));
  const size_t rome = svg.find("PARIS \u2013 ROME");
  const size_t first = svg.find(">Total: 898.5 mi");
  const size_t nome = svg.find("TOKYO \u2013 NOME");
  const size_t last = svg.find(">Total: 6827.5 mi");
  EXPECT_LT(rome, first);
  EXPECT_LT(first, nome);
  EXPECT_LT(nome, last);
  EXPECT_NE(last, std::string::npos);
}

// A batch of one route answers as it always did, with the one "total"
// that a route given whole has, whatever lines of two places stand beside.
TEST(MapSoundness, ABatchOfOneRouteKeepsItsTotal) {
  const Json batch = Json::parse(RunOnStrings({"--batch", "--format=geojson"},
                                              "NOME,TOKYO\nLONDON,PARIS,ROME\n")
                                     .out);
  const Json whole = Json::parse(
      RunOnStrings({"--format=geojson", "LONDON", "PARIS", "ROME"}).out);
  EXPECT_FALSE(batch.contains("totals"));
  EXPECT_EQ(batch.at("total"), whole.at("total"));
}

}  // namespace
}  // namespace airdist
