// The geojson format parsed back: the features, their geometry (cut at the
// antimeridian where a leg crosses it) and their properties.
#include "formats/geojson_format.h"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/json_format.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

using Json = nlohmann::json;

class GeoJsonTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  int16_t Number(std::string_view name) {
    for (int16_t n = 1; n <= kCityCount; ++n) {
      if (FilledTable().names[static_cast<size_t>(n)] == name) return n;
    }
    ADD_FAILURE() << "no city " << name;
    return 0;
  }

  // The collection for the route through `numbers`, parsed back.
  Json Route(const std::vector<int16_t>& numbers, Model model = Model::kSphere,
             int points = 64) {
    const LegMeter meter(FilledTable(), angles_, model, points);
    StringOutput out;
    GeoJsonLegWriter writer(out);
    writer.Begin();
    RouteTotal total;
    for (size_t i = 0; i + 1 < numbers.size(); ++i) {
      const Leg leg = meter.Measure(numbers[i], numbers[i + 1]);
      writer.WriteLeg(leg);
      total.Add(leg);
    }
    if (numbers.size() > 2) writer.WriteTotal(total);
    writer.End();
    EXPECT_EQ(out.bytes().back(), '\n');
    return Json::parse(out.bytes());
  }

  AngleConstants angles_;
};

// The feature of type `type`, the nth of that type.
const Json& FeatureOf(const Json& collection, const std::string& type,
                      size_t nth = 0) {
  for (const Json& feature : collection.at("features")) {
    if (feature.at("geometry").at("type") == type && nth-- == 0) return feature;
  }
  static const Json none;
  ADD_FAILURE() << "no " << type;
  return none;
}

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

TEST_F(GeoJsonTest, ALegNotCrossingIsOneLineWithTheJsonFields) {
  const int16_t london = Number("LONDON");
  const int16_t paris = Number("PARIS");
  const Json collection = Route({london, paris}, Model::kSphere, 10);
  ASSERT_EQ(collection.at("features").size(), 3u);
  const Json& from = FeatureOf(collection, "Point", 0);
  EXPECT_EQ(from.at("geometry").at("coordinates"), Json::parse("[0,51.5]"));
  EXPECT_EQ(from.at("properties"),
            Json::parse(R"({"number":167,"name":"LONDON"})"));
  EXPECT_EQ(FeatureOf(collection, "Point", 1).at("geometry").at("coordinates"),
            Json::parse("[2.3562,48.8441]"));

  const Json& line = FeatureOf(collection, "LineString");
  EXPECT_EQ(line.at("type"), "Feature");
  const Json& positions = line.at("geometry").at("coordinates");
  ASSERT_EQ(positions.size(), 10u);
  EXPECT_EQ(positions.front(), Json::parse("[0,51.5]"));
  EXPECT_EQ(positions.back(), Json::parse("[2.3562,48.8441]"));
  // Paris lies to the south-east: each step goes that way.
  for (size_t i = 1; i < positions.size(); ++i) {
    EXPECT_GT(positions[i][0].get<double>(), positions[i - 1][0].get<double>());
    EXPECT_LT(positions[i][1].get<double>(), positions[i - 1][1].get<double>());
  }
  // The properties are the leg's json record, without the points.
  StringOutput json;
  JsonLegWriter(json).WriteLeg(
      LegMeter(FilledTable(), angles_).Measure(london, paris));
  EXPECT_EQ(line.at("properties"), Json::parse(json.bytes()));
  EXPECT_EQ(line.at("properties").at("kilometers"), 339.7);
  EXPECT_EQ(line.at("properties").at("initial_course"), 149.5);
}

TEST_F(GeoJsonTest, ALegToTheSamePlaceHasNoLengthAndCoursesOfZero) {
  // Rows 251 and 252 are both ROME, at the same position.
  const Json collection = Route({251, 252}, Model::kWgs84, 3);
  const Json& line = FeatureOf(collection, "LineString");
  EXPECT_EQ(line.at("geometry").at("coordinates"),
            Json::parse("[[12.5,41.8833],[12.5,41.8833],[12.5,41.8833]]"));
  const Json& properties = line.at("properties");
  EXPECT_EQ(properties.at("kilometers"), 0);
  EXPECT_EQ(properties.at("arc_degrees"), 0);
  EXPECT_EQ(properties.at("initial_course"), 0);
  EXPECT_EQ(properties.at("final_course"), 0);
}

TEST_F(GeoJsonTest, ARouteDrawsEachCityOnceAndCarriesItsTotal) {
  const int16_t london = Number("LONDON");
  const Json collection = Route({london, Number("PARIS"), london});
  ASSERT_EQ(collection.at("features").size(), 4u);
  EXPECT_EQ(FeatureOf(collection, "LineString", 1)
                .at("properties")
                .at("destination")
                .at("name"),
            "LONDON");
  EXPECT_EQ(collection.at("total"),
            Json::parse(R"({"arc_degrees":6.1087,"statute_miles":422.2,)"
                        R"("nautical_miles":366.9,"kilometers":679.3,)"
                        R"("model":"sphere"})"));
}

TEST_F(GeoJsonTest, NoLegsIsAnEmptyCollection) {
  const Json collection = Route({});
  EXPECT_EQ(collection, Json::parse(R"({"type":"FeatureCollection",)"
                                    R"("features":[]})"));
}

TEST_F(GeoJsonTest, TheTableIsAPointForEachRow) {
  StringOutput out;
  GeoJsonListWriter writer(out);
  writer.Begin();
  for (const int16_t n : {int16_t{46}, int16_t{337}}) {
    writer.WriteCity(FilledTable().Record(n));
  }
  writer.End();
  const Json collection = Json::parse(out.bytes());
  ASSERT_EQ(collection.at("features").size(), 2u);
  EXPECT_EQ(collection.at("features")[0].at("geometry"),
            Json::parse(R"({"type":"Point","coordinates":[153,-27.5]})"));
  EXPECT_EQ(collection.at("features")[1].at("properties").at("name"), "ZURICH");
  // BRISBANE at 153 E, 27.5 S and ZURICH at 8.55 E, 47.383 N.
  const Json& bbox = collection.at("bbox");
  EXPECT_EQ(bbox[0],
            collection.at("features")[1].at("geometry").at("coordinates")[0]);
  EXPECT_EQ(Json({bbox[1], bbox[2]}), Json::parse("[-27.5,153]"));
  EXPECT_EQ(bbox[3],
            collection.at("features")[1].at("geometry").at("coordinates")[1]);
}

}  // namespace
}  // namespace airdist
