// The geojson format parsed back: the features of legs, routes and the
// table, and their properties.
#include "formats/geojson_format.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "formats/json_format.h"
#include "testing/formats/geojson_collection.h"

namespace airdist {
namespace {

using Json = nlohmann::json;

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
