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
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

using Json = nlohmann::json;

struct Position {
  double longitude = 0;
  double latitude = 0;
};

constexpr double kPi = 3.14159265358979323846;

// Degrees of the great circle between two positions.
double ArcBetween(const Position& a, const Position& b) {
  const double r = kPi / 180;
  const double dlat = (b.latitude - a.latitude) * r;
  const double dlon = (b.longitude - a.longitude) * r;
  const double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
                   std::cos(a.latitude * r) * std::cos(b.latitude * r) *
                       std::sin(dlon / 2) * std::sin(dlon / 2);
  return 2 * std::asin(std::min(1.0, std::sqrt(h))) / r;
}

bool AtPole(const Position& p) { return std::fabs(p.latitude) >= 90; }

// A route to draw: its places as written, and the longest step between
// points along a leg of `arc` degrees.
struct Route {
  std::vector<std::string> places;
  std::vector<std::string> options;
  int points = 64;
  double step_kilometers = 0;

  double LongestStep(double arc) const {
    const double step =
        step_kilometers > 0 ? step_kilometers / 111.0 : arc / (points - 1);
    // The dialogue's singles measure a leg to some 0.02 degrees.
    return std::min(arc, step) * 1.01 + 0.03;
  }
};

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string PositionText(double latitude, double longitude) {
  return Degrees(latitude) + "," + Degrees(longitude);
}

// Random routes weighted to the hard places.
class Routes {
 public:
  explicit Routes(unsigned seed) : random_(seed) {}

  Route Next() {
    Route route;
    const int count = 2 + Below(3);
    for (int i = 0; i < count; ++i) {
      if (i > 0 && Below(7) == 0) {
        route.places.push_back(Again());
      } else if (i > 0 && Below(7) == 0) {
        route.places.push_back(Antipode());
      } else {
        route.places.push_back(Place());
      }
    }
    route.options.push_back(Below(2) == 0 ? "--model=sphere" : "--model=wgs84");
    switch (Below(5)) {
      case 0:
        route.points = 2 + Below(9);
        route.options.push_back("--points=" + std::to_string(route.points));
        break;
      case 1:
        route.step_kilometers = 250 + Below(1750);
        route.options.push_back("--step=" + std::to_string(static_cast<int>(
                                                route.step_kilometers)));
        break;
      default:
        break;
    }
    return route;
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % n); }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<>(low, high)(random_);
  }

  double Longitude() {
    switch (Below(6)) {
      case 0:
        return Below(2) == 0 ? 180 : -180;
      case 1:
        return 0.5 * (Below(721) - 360);  // exact in a single
      default:
        return Uniform(-180, 180);
    }
  }

  std::string Place() {
    static const char* const kCities[] = {
        "LONDON", "NOME",     "TOKYO",     "RIO DE JANEIRO",
        "SYDNEY", "HONOLULU", "ANCHORAGE", "PERTH"};
    double latitude = 0;
    switch (Below(6)) {
      case 0:
        last_ = kCities[Below(8)];
        last_latitude_ = std::nan("");
        return last_;
      case 1:
        latitude = Below(2) == 0 ? 90 : -90;
        break;
      case 2:
        latitude = (Below(2) == 0 ? 1 : -1) * Uniform(88, 90);
        break;
      default:
        latitude = std::asin(Uniform(-1, 1)) * 180 / kPi;
    }
    last_latitude_ = std::stod(Degrees(latitude));
    last_longitude_ = std::stod(Degrees(Longitude()));
    last_ = PositionText(last_latitude_, last_longitude_);
    return last_;
  }

  // The last place, or the same place written otherwise.
  std::string Again() {
    if (std::isnan(last_latitude_) || Below(2) == 0) return last_;
    if (std::fabs(last_latitude_) == 90) {
      return PositionText(last_latitude_, Longitude());
    }
    if (std::fabs(last_longitude_) == 180) {
      return PositionText(last_latitude_, -last_longitude_);
    }
    return last_;
  }

  std::string Antipode() {
    if (std::isnan(last_latitude_)) return Place();
    double longitude = last_longitude_ + 180;
    if (longitude > 180) longitude -= 360;
    return PositionText(-last_latitude_, longitude);
  }

  std::mt19937 random_;
  std::string last_;
  double last_latitude_ = 0;
  double last_longitude_ = 0;
};

Position At(const Json& pair) {
  return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

// Whether [west, south, east, north] holds `p`.
bool Holds(const Json& box, const Position& p) {
  const double west = box.at(0), south = box.at(1), east = box.at(2),
               north = box.at(3);
  if (p.latitude < south || p.latitude > north) return false;
  // 180 E is 180 W.
  for (const double longitude : std::fabs(p.longitude) == 180
                                    ? std::vector<double>{180, -180}
                                    : std::vector<double>{p.longitude}) {
    if (west <= east ? longitude >= west && longitude <= east
                     : longitude >= west || longitude <= east) {
      return true;
    }
  }
  return false;
}

// A place as the maps tell them apart: a row's number, or a position's
// stored singles.
using PlaceKey = std::pair<long, std::pair<float, float>>;

PlaceKey KeyOf(const Json& city) {
  if (!city.at("number").is_null()) return {city.at("number"), {0, 0}};
  return {
      0, {city.at("latitude").get<float>(), city.at("longitude").get<float>()}};
}

// Every step of `parts` (lines of positions) stays on a leg whose points
// are at most `longest` degrees apart.
void ExpectOnThePath(const std::vector<std::vector<Position>>& parts,
                     double longest, const std::string& what) {
  for (const std::vector<Position>& part : parts) {
    ASSERT_GE(part.size(), 1u) << what;
    for (size_t i = 1; i < part.size(); ++i) {
      const Position& a = part[i - 1];
      const Position& b = part[i];
      ASSERT_LE(std::fabs(b.longitude - a.longitude), 180) << what << " " << i;
      ASSERT_LE(ArcBetween(a, b), longest) << what << " step " << i;
      // A step to the pole runs along its meridian; only a path that
      // passes the pole closer than the written digits tell may sweep
      // round it there.
      if ((AtPole(a) && std::fabs(b.latitude) < 89.95) ||
          (AtPole(b) && std::fabs(a.latitude) < 89.95)) {
        ASSERT_EQ(a.longitude, b.longitude) << what << " at a pole, " << i;
      }
    }
  }
}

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

size_t CountOf(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; ++at) {
    ++count;
  }
  return count;
}

// The d attribute of every leg an svg draws, in order.
std::vector<std::string> LegPaths(const std::string& svg) {
  static const std::string kLeg = R"(<path class="leg" d=")";
  std::vector<std::string> paths;
  for (size_t at = svg.find(kLeg); at != std::string::npos;
       at = svg.find(kLeg, at)) {
    at += kLeg.size();
    const size_t end = svg.find('"', at);
    paths.push_back(svg.substr(at, end - at));
  }
  return paths;
}

// The numbers of an svg path's "d": its subpaths of x, y pairs.
std::vector<std::vector<Position>> Subpaths(const std::string& d) {
  std::vector<std::vector<Position>> parts;
  std::vector<double> numbers;
  const auto flush = [&] {
    if (numbers.empty()) return;
    parts.emplace_back();
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
      parts.back().push_back({numbers[i], -numbers[i + 1]});
    }
    numbers.clear();
  };
  std::string number;
  for (const char c : d + " ") {
    if (c == 'M' || c == 'L' || c == ' ') {
      if (!number.empty()) numbers.push_back(std::stod(number));
      number.clear();
      if (c == 'M') flush();
    } else {
      number += c;
    }
  }
  flush();
  return parts;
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

std::string Described(const Route& route) {
  std::string text;
  for (const std::string& option : route.options) text += option + " ";
  for (const std::string& place : route.places) text += "'" + place + "' ";
  return text;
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

// The lines of a geojson collection's legs, each its parts.
std::vector<std::vector<std::vector<Position>>> LegLines(
    const Json& collection) {
  std::vector<std::vector<std::vector<Position>>> legs;
  for (const Json& feature : collection.at("features")) {
    const Json& geometry = feature.at("geometry");
    if (geometry.at("type") == "Point") continue;
    legs.emplace_back();
    const Json& coordinates = geometry.at("coordinates");
    const bool one = geometry.at("type") == "LineString";
    for (const Json& line : one ? Json::array({coordinates}) : coordinates) {
      legs.back().emplace_back();
      for (const Json& pair : line) legs.back().back().push_back(At(pair));
    }
  }
  return legs;
}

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
