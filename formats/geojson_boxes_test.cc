// The geojson format parsed back: a leg's geometry cut at the antimeridian
// where it crosses it, and the boxes of the features and the collection.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/geojson_format.h"
#include "testing/formats/geojson_collection.h"

namespace airdist {
namespace {

using Json = nlohmann::json;

TEST_F(GeoJsonTest, NomeToTokyoIsCutAtTheAntimeridian) {
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    SCOPED_TRACE(std::string(ModelName(model)));
    const Json collection = Route({Number("NOME"), Number("TOKYO")}, model);
    EXPECT_EQ(collection.at("type"), "FeatureCollection");
    ASSERT_EQ(collection.at("features").size(), 3u);
    const Json& line = FeatureOf(collection, "MultiLineString");
    const Json& parts = line.at("geometry").at("coordinates");
    ASSERT_EQ(parts.size(), 2u);
    const Json& west = parts[0];
    const Json& east = parts[1];
    // NOME is at 165.417 W, TOKYO at 139.75 E: the first part runs west to
    // -180, the second goes on from +180 at the same latitude.
    EXPECT_EQ(west.front(), Json::parse("[-165.417,64.5]"));
    EXPECT_EQ(east.back(), Json::parse("[139.75,35.75]"));
    EXPECT_EQ(west.back()[0], -180);
    EXPECT_EQ(east.front()[0], 180);
    EXPECT_EQ(west.back()[1], east.front()[1]);
    for (const Json& p : west) EXPECT_LE(p[0].get<double>(), -165.417);
    for (const Json& p : east) EXPECT_GE(p[0].get<double>(), 139.75);
    // The 64 points and the two ends of the cut.
    EXPECT_EQ(west.size() + east.size(), 66u);
    EXPECT_EQ(line.at("properties").at("model"), ModelName(model));
    // The cut is where the path itself meets the antimeridian, however few
    // the points: with only the two cities a straight line in degrees
    // would cut at 56.85.
    const double circle = model == Model::kSphere ? 61.9758 : 61.9819;
    for (const int points : {2, 5, 64}) {
      const Json cut =
          FeatureOf(Route({Number("NOME"), Number("TOKYO")}, model, points),
                    "MultiLineString")
              .at("geometry")
              .at("coordinates")[0]
              .back();
      EXPECT_NEAR(cut[1].get<double>(), circle, 1e-4) << points;
    }
  }
}

// Every position of a geometry, cut or not.
std::vector<Json> PositionsOf(const Json& geometry) {
  std::vector<Json> positions;
  const Json& coordinates = geometry.at("coordinates");
  if (geometry.at("type") == "Point") return {coordinates};
  if (geometry.at("type") == "LineString") {
    return {coordinates.begin(), coordinates.end()};
  }
  for (const Json& part : coordinates) {
    positions.insert(positions.end(), part.begin(), part.end());
  }
  return positions;
}

// Each position of `feature` lies in `bbox`, whose latitudes and
// longitudes are among them.
void ExpectBoxHolds(const Json& bbox, const std::vector<Json>& positions) {
  ASSERT_EQ(bbox.size(), 4u);
  const double west = bbox[0], south = bbox[1], east = bbox[2], north = bbox[3];
  bool has_west = false, has_south = false, has_east = false, has_north = false;
  for (const Json& p : positions) {
    const double longitude = p[0], latitude = p[1];
    EXPECT_TRUE(west <= east ? west <= longitude && longitude <= east
                             : longitude >= west || longitude <= east)
        << p;
    EXPECT_GE(latitude, south);
    EXPECT_LE(latitude, north);
    has_west = has_west || longitude == west;
    has_east = has_east || longitude == east;
    has_south = has_south || latitude == south;
    has_north = has_north || latitude == north;
  }
  EXPECT_TRUE(has_west && has_south && has_east && has_north) << bbox;
}

TEST_F(GeoJsonTest, ALegCrossingTheAntimeridianHasABoxWestOfItsEast) {
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    SCOPED_TRACE(std::string(ModelName(model)));
    const Json collection = Route({Number("NOME"), Number("TOKYO")}, model);
    const Json& line = FeatureOf(collection, "MultiLineString");
    const Json& bbox = line.at("bbox");
    // From TOKYO at 139.75 E east across 180 to NOME at 165.417 W.
    EXPECT_EQ(bbox[0], 139.75);
    EXPECT_EQ(bbox[1], 35.75);
    EXPECT_EQ(bbox[2], -165.417);
    EXPECT_EQ(bbox[3], 64.5);
    ExpectBoxHolds(bbox, PositionsOf(line.at("geometry")));
    // The collection's is the same: the cities lie on the leg.
    EXPECT_EQ(collection.at("bbox"), bbox);
  }
}

TEST_F(GeoJsonTest, ALegNotCrossingHasItsCornersInOrder) {
  const Json collection = Route({Number("LONDON"), Number("PARIS")});
  EXPECT_EQ(FeatureOf(collection, "LineString").at("bbox"),
            Json::parse("[0,48.8441,2.3562,51.5]"));
  EXPECT_EQ(collection.at("bbox"), Json::parse("[0,48.8441,2.3562,51.5]"));
}

TEST_F(GeoJsonTest, TheCollectionsBoxHoldsEveryFeature) {
  struct BoxCase {
    std::vector<const char*> route;
    const char* bbox;  // west, south, east: north is the path's
  };
  const BoxCase kCases[] = {
      // Across the antimeridian and on south: the crossing stays.
      {{"NOME", "TOKYO", "SYDNEY"}, "[139.75,-33.8667,-165.417]"},
      // Westward from London to Tokyo: no crossing.
      {{"LONDON", "PARIS", "TOKYO"}, "[0,35.75,139.75]"},
      // A leg either side of the antimeridian, far apart: the gap left out
      // is the wider one, over Africa and the Atlantic, not the Pacific.
      {{"TOKYO", "SYDNEY", "HONOLULU", "LOS ANGELES"},
       "[139.75,-33.8667,-118.2437]"},
  };
  for (const BoxCase& c : kCases) {
    std::vector<int16_t> numbers;
    for (const char* name : c.route) numbers.push_back(Number(name));
    for (const Model model : {Model::kSphere, Model::kWgs84}) {
      SCOPED_TRACE(std::string(c.route.front()) + " " +
                   std::string(ModelName(model)));
      const Json collection = Route(numbers, model);
      std::vector<Json> all;
      for (const Json& feature : collection.at("features")) {
        const std::vector<Json> positions = PositionsOf(feature.at("geometry"));
        all.insert(all.end(), positions.begin(), positions.end());
        if (feature.contains("bbox")) {
          ExpectBoxHolds(feature.at("bbox"), positions);
        }
      }
      const Json& bbox = collection.at("bbox");
      ExpectBoxHolds(bbox, all);
      const Json expected = Json::parse(c.bbox);
      EXPECT_EQ(Json({bbox[0], bbox[1], bbox[2]}), expected);
    }
  }
  // Round the world: every longitude.
  const Json world = Route({Number("LONDON"), Number("NEW YORK JFK"),
                            Number("TOKYO"), Number("LONDON")});
  EXPECT_EQ(world.at("bbox")[0], -180);
  EXPECT_EQ(world.at("bbox")[2], 180);
}

TEST(LonLatBoxTest, Cases) {
  struct BoxCase {
    const char* name;
    std::vector<std::vector<LonLat>> lines;
    std::array<double, 4> corners;
  };
  const BoxCase kCases[] = {
      {"OnePoint", {{{2, 48}}}, {2, 48, 2, 48}},
      // RFC 7946's own example: points in Fiji, either side of 180.
      {"FijiPoints",
       {{{177, -20}}, {{-178, -16}}, {{179, -18}}},
       {177, -20, -178, -16}},
      {"FijiLine", {{{177, -20}, {-178, -16}}}, {177, -20, -178, -16}},
      // A line cut at the antimeridian, its parts in order.
      {"CutParts",
       {{{170, 0}, {180, 1}, {-180, 1}, {-170, 2}}},
       {170, 0, -170, 2}},
      {"EndsOnTheAntimeridian", {{{170, 0}, {180, 1}}}, {170, 0, 180, 1}},
      {"StartsOnTheAntimeridian", {{{-180, 1}, {-170, 2}}}, {-180, 1, -170, 2}},
      // A span inside another, and one that joins two.
      {"Nested", {{{-10, 0}, {10, 0}}, {{-5, 1}, {5, 1}}}, {-10, 0, 10, 1}},
      {"Joined",
       {{{-100, 0}, {-10, 0}}, {{60, 0}, {150, 0}}, {{-20, 0}, {70, 0}}},
       {-100, 0, 150, 0}},
      // Three spans round the world with gaps of 20, 30 and 10: the widest
      // is left out.
      {"WidestGapOut",
       {{{-170, 0}, {-60, 0}}, {{-40, 0}, {80, 0}}, {{110, 0}, {180, 0}}},
       {110, 0, 80, 0}},
      // Two equal gaps: the box does not cross.
      {"TieDoesNotCross", {{{-90, 0}}, {{90, 0}}}, {-90, 0, 90, 0}},
      {"AllRound",
       {{{-170, 0}, {-10, 0}}, {{-20, 0}, {120, 0}}, {{110, 0}, {-160, 0}}},
       {-180, 0, 180, 0}},
      // At a pole every meridian meets.
      {"Pole", {{{10, 80}, {10, 90}, {170, 80}}}, {-180, 80, 180, 90}},
  };
  for (const BoxCase& c : kCases) {
    SCOPED_TRACE(c.name);
    LonLatBox box;
    for (const std::vector<LonLat>& line : c.lines) box.AddLine(line);
    EXPECT_EQ(box.Corners(), c.corners);
    // Gathered apart and added, the same.
    LonLatBox sum;
    for (const std::vector<LonLat>& line : c.lines) {
      LonLatBox one;
      one.AddLine(line);
      sum.Add(one);
    }
    EXPECT_EQ(sum.Corners(), c.corners);
  }
}

TEST(LonLatBoxTest, ALongBatchMergesAsItGoes) {
  // A long batch keeps its spans merged as it goes.
  LonLatBox box;
  for (int i = 0; i < 100000; ++i) {
    box.AddLine({{static_cast<double>(i % 7 - 10), 40},
                 {20, static_cast<double>(50 + i % 3)}});
  }
  EXPECT_EQ(box.Corners(), (std::array<double, 4>{-10, 40, 20, 52}));
}

}  // namespace
}  // namespace airdist
