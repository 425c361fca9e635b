// The geojson format parsed back: the features, their geometry (cut at the
// antimeridian where a leg crosses it) and their properties.
#include "cli/geojson_format.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/json_format.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"
#include "testing/cli/string_streams.h"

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
}

}  // namespace
}  // namespace airdist
