// The maps read back over a few thousand random routes, on both models:
// positions anywhere, at and near the poles, on the antimeridian, legs of
// nothing (a place again, 180 E for 180 W, a pole at another longitude),
// antipodes and table cities. Whatever the route, every step of every
// line drawn stays on the path (no jump across the map, no step of more
// than 180 degrees of longitude, a step at a pole along its meridian),
// every box holds what it bounds, each place is one Point and one dot,
// and every route keeps its total.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "testing/cli/command_line_run.h"
#include "testing/cli/map_read_back.h"
#include "testing/cli/random_routes.h"

namespace airdist {
namespace {

using Json = nlohmann::json;

// The geojson of `route`, parsed and checked.
void CheckGeoJson(const Route& route, const std::string& what) {
  std::vector<std::string> args = {"--format=geojson"};
  args.insert(args.end(), route.options.begin(), route.options.end());
  args.push_back("--");
  args.insert(args.end(), route.places.begin(), route.places.end());
  const CommandLineRun run = RunOnStrings(args);
  ASSERT_EQ(run.status, 0) << what << run.err;
  const Json collection = Json::parse(run.out);
  std::set<PlaceKey> places, points;
  std::vector<Position> everything;
  double kilometers = 0;
  size_t legs = 0;
  for (const Json& feature : collection.at("features")) {
    const Json& geometry = feature.at("geometry");
    if (geometry.at("type") == "Point") {
      const Position p = At(geometry.at("coordinates"));
      everything.push_back(p);
      ASSERT_TRUE(
          points
              .insert(KeyOf({{"number", feature["properties"]["number"]},
                             {"latitude", p.latitude},
                             {"longitude", p.longitude}}))
              .second)
          << what << ": a place drawn twice";
      continue;
    }
    ++legs;
    const Json& properties = feature.at("properties");
    places.insert(KeyOf(properties.at("origin")));
    places.insert(KeyOf(properties.at("destination")));
    kilometers += properties.at("kilometers").get<double>();
    std::vector<std::vector<Position>> parts;
    const Json& coordinates = geometry.at("coordinates");
    if (geometry.at("type") == "LineString") {
      parts.emplace_back();
      for (const Json& pair : coordinates) parts.back().push_back(At(pair));
    } else {
      ASSERT_EQ(geometry.at("type"), "MultiLineString") << what;
      for (const Json& line : coordinates) {
        parts.emplace_back();
        for (const Json& pair : line) parts.back().push_back(At(pair));
      }
    }
    const double arc = properties.at("arc_degrees").get<double>() + 1e-3;
    ExpectOnThePath(parts, route.LongestStep(arc), what);
    // The line joins its two places.
    const Position from{properties["origin"]["longitude"],
                        properties["origin"]["latitude"]};
    const Position to{properties["destination"]["longitude"],
                      properties["destination"]["latitude"]};
    EXPECT_LT(ArcBetween(parts.front().front(), from), 1e-4) << what;
    EXPECT_LT(ArcBetween(parts.back().back(), to), 1e-4) << what;
    const Json& box = feature.at("bbox");
    bool pole = false;
    for (const std::vector<Position>& part : parts) {
      for (const Position& p : part) {
        ASSERT_TRUE(Holds(box, p)) << what << ": " << box.dump();
        everything.push_back(p);
        pole = pole || AtPole(p);
      }
    }
    if (pole) {
      EXPECT_EQ(box.at(0), -180) << what;
      EXPECT_EQ(box.at(2), 180) << what;
    }
  }
  EXPECT_EQ(legs, route.places.size() - 1) << what;
  EXPECT_EQ(points, places) << what << ": one Point for each place";
  for (const Position& p : everything) {
    ASSERT_TRUE(Holds(collection.at("bbox"), p)) << what;
  }
  if (route.places.size() >= 3) {
    const double total = collection.at("total").at("kilometers");
    EXPECT_NEAR(total, kilometers, 0.05 * static_cast<double>(legs) + 0.06)
        << what;
  } else {
    EXPECT_FALSE(collection.contains("total")) << what;
  }
}

void CheckSvg(const Route& route, const std::string& what) {
  std::vector<std::string> args = {"--format=svg"};
  args.insert(args.end(), route.options.begin(), route.options.end());
  args.push_back("--");
  args.insert(args.end(), route.places.begin(), route.places.end());
  const CommandLineRun run = RunOnStrings(args);
  ASSERT_EQ(run.status, 0) << what << run.err;
  // The legs' arcs, from the json of the same route.
  args[0] = "--format=json";
  const std::vector<std::string> lines = Lines(RunOnStrings(args).out);
  std::set<PlaceKey> places;
  std::vector<double> arcs;
  for (const std::string& line : lines) {
    const Json leg = Json::parse(line);
    if (!leg.contains("origin")) continue;
    arcs.push_back(leg.at("arc_degrees").get<double>() + 1e-3);
    places.insert(KeyOf(leg.at("origin")));
    places.insert(KeyOf(leg.at("destination")));
  }
  size_t leg = 0;
  double low = 1e9, high = -1e9;
  for (const std::string& d : LegPaths(run.out)) {
    ASSERT_LT(leg, arcs.size()) << what;
    const auto parts = Subpaths(d);
    ExpectOnThePath(parts, route.LongestStep(arcs[leg]), what + " svg");
    for (const auto& part : parts) {
      for (const Position& p : part) {
        low = std::min(low, p.longitude);
        high = std::max(high, p.longitude);
      }
    }
    ++leg;
  }
  EXPECT_EQ(leg, arcs.size()) << what;
  // Every leg within the map's 360 degrees.
  EXPECT_LE(high - low, 360 + 1e-4) << what;
  EXPECT_EQ(CountOf(run.out, R"(<circle class="city" cx=")"), places.size())
      << what << ": one dot each";
  EXPECT_EQ(CountOf(run.out, ">Total: "), route.places.size() >= 3 ? 1u : 0u)
      << what;
}

TEST(MapSoundness, RandomRoutesInGeoJson) {
  Routes routes(2024);
  for (int i = 0; i < 2000; ++i) {
    const Route route = routes.Next();
    CheckGeoJson(route, Described(route));
    if (HasFatalFailure()) return;
  }
}

TEST(MapSoundness, RandomRoutesInSvg) {
  Routes routes(7);
  for (int i = 0; i < 600; ++i) {
    const Route route = routes.Next();
    CheckSvg(route, Described(route));
    if (HasFatalFailure()) return;
  }
}

// A batch of routes on one map keeps each route's total, in geojson with
// the line it answers.
TEST(MapSoundness, EveryRouteOfABatchKeepsItsTotal) {
  Routes routes(99);
  std::string input;
  std::vector<long> route_lines;
  for (long line = 1; line <= 8; ++line) {
    Route route = routes.Next();
    if (line % 3 == 0) route.places.resize(2);
    for (size_t i = 0; i < route.places.size(); ++i) {
      input += (i > 0 ? ",\"" : "\"") + route.places[i] + "\"";
    }
    input += "\n";
    if (route.places.size() >= 3) route_lines.push_back(line);
  }
  ASSERT_GE(route_lines.size(), 2u);
  const Json collection =
      Json::parse(RunOnStrings({"--batch", "--format=geojson"}, input).out);
  ASSERT_TRUE(collection.contains("totals")) << collection.dump();
  std::vector<long> lines;
  for (const Json& total : collection.at("totals")) {
    lines.push_back(total.at("line"));
    EXPECT_TRUE(total.contains("kilometers"));
  }
  EXPECT_EQ(lines, route_lines);
  const std::string svg = RunOnStrings({"--batch", "--format=svg"}, input).out;
  size_t totals = 0;
  for (size_t at = 0; (at = svg.find(">Total: ", at)) != std::string::npos;
       ++at) {
    ++totals;
  }
  EXPECT_EQ(totals, route_lines.size());
}

}  // namespace
}  // namespace airdist
