// The nearest queries' fast path (BatchPath::kFast) against the general
// one, byte for byte: standard output, standard error and the status, for
// every table city, random points, the poles and both sides of the
// antimeridian, on every kind, several counts and every count of decimals;
// and the fast path itself, taken where it should be.
#include "cli/fast_near.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cities/city_table.h"
#include "cli/format_table.h"
#include "testing/cli/both_paths.h"
#include "testing/cli/command_line_run.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

std::string Position(double latitude, double longitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f,%.6f\n", latitude, longitude);
  return text;
}

// Every table city by name and by number, the poles, the antimeridian from
// both sides and the equator, and points uniform on the sphere.
std::string Queries(int random_points) {
  const CityTable& table = LoadBuiltInCities().table;
  std::string input;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    input += std::string(table.names[n]) + '\n';
    input += std::to_string(n) + '\n';
  }
  for (const double latitude : {90.0, -90.0, 89.99, -89.99, 0.0, 65.5}) {
    for (const double longitude : {180.0, -180.0, 179.9999, -179.9999, 0.0}) {
      input += Position(latitude, longitude);
    }
  }
  input += "LHR\nEGLL\n@LOS\nnowhere\n\n# a comment\n51.5N 0.1W\n95,0\n";
  std::mt19937 random(24);
  std::uniform_real_distribution<double> z(-1, 1), longitude(-180, 180);
  for (int i = 0; i < random_points; ++i) {
    const double s = z(random);
    input += Position(std::asin(s) * 57.29577951308232, longitude(random));
  }
  return input;
}

using Case = FormatAndDecimals;

class EveryDecimals : public testing::TestWithParam<Case> {};

TEST_P(EveryDecimals, AsTheGeneralPath) {
  ExpectBothPathsAlike(
      {"--batch", "--near", std::string("--format=") + GetParam().format,
       "--decimals=" + std::to_string(GetParam().decimals)},
      Queries(1000));
}

INSTANTIATE_TEST_SUITE_P(CsvAndJson, EveryDecimals,
                         testing::ValuesIn(EveryFormatAndDecimals()),
                         [](const testing::TestParamInfo<Case>& param_info) {
                           return NameOf(param_info.param);
                         });

// Each kind at counts of one, a few and many, and the options that must
// leave every query to the general path.
TEST(FastNear, KindsCountsAndOptionsAsTheGeneralPath) {
  const std::string input = Queries(200);
  for (const char* format : {"--format=csv", "--format=json"}) {
    for (const char* kind :
         {"--kind=all", "--kind=cities", "--kind=airports"}) {
      for (const char* count : {"--count=1", "--count=2", "--count=50"}) {
        SCOPED_TRACE(std::string(format) + " " + kind + " " + count);
        ExpectBothPathsAlike({"--batch", "--near", format, kind, count}, input);
      }
    }
    for (const std::vector<std::string>& more :
         std::vector<std::vector<std::string>>{{"--model=wgs84"},
                                               {"--units=km"},
                                               {"--units=km,mi,nmi"},
                                               {"--line=great-circle"}}) {
      std::vector<std::string> args = {"--batch", "--near", format};
      args.insert(args.end(), more.begin(), more.end());
      SCOPED_TRACE(std::string(format) + " " + more[0]);
      ExpectBothPathsAlike(args, input);
    }
  }
}

// A LegWriter that counts the legs left to it.
class CountingWriter : public LegWriter {
 public:
  void WriteLeg(const Leg&) override { ++legs; }
  void WriteTotal(const RouteTotal&) override {}
  int legs = 0;
};

// The fast path takes a common query whole, its rows those of the fast
// rows: were it to leave them to the general path, the tests above would
// hold nothing of the fast rows' bytes.
TEST(FastNear, TakesCommonQueriesWithItsOwnRows) {
  const CityTable& table = LoadBuiltInCities().table;
  const AngleConstants angles = ComputeAngleConstants();
  const LegMeter meter(table, angles, Model::kSphere, 0, 0, 1);
  const NearPlaces places(PlacesOfKinds(table, kNearEveryKind));
  StringOutput out;
  FastNear fast(places, meter, angles, 1, MakeCsvFastRows(out, 1));
  CountingWriter writer;
  CityRecord london = table.Record(167);
  ASSERT_TRUE(fast.Answer(london, 5, kNearEveryKind, 7, writer));
  CityRecord position;
  position.kind = PlaceKind::kPosition;
  position.latitude = -33.9f;
  position.longitude = -151.2f;  // west positive, as stored
  position.name = "-33.9,151.2";
  ASSERT_TRUE(fast.Answer(position, 3, kNearAirports, 8, writer));
  EXPECT_EQ(writer.legs, 0);
  const std::vector<std::string> rows = Lines(out.bytes());
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].substr(0, 11), "7,167,LONDO");
  EXPECT_EQ(rows[5].substr(0, 16), "8,,\"-33.9,151.2\"");
  for (const std::string& row : rows) {
    EXPECT_EQ(row.substr(row.size() - 8), ",sphere,") << row;
  }
}

}  // namespace
}  // namespace airdist
