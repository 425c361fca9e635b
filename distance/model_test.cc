#include "distance/model.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "distance/course.h"
#include "distance/geodesic.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

class LegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  AngleConstants angles_;
};

// A distance in tenths, as the dialogue's picture prints it.
long long Tenths(long double value) { return llroundl(value * 10); }

TEST_F(LegTest, TheSphereGivesTheDialoguesDigits) {
  // The dialogue's own reports of these legs.
  const struct {
    const char* origin;
    const char* destination;
    long long statute_miles;
    long long nautical_miles;
    long long kilometers;
  } kLegs[] = {
      {"NEW YORK JFK", "LONDON", 34614, 30079, 55694},
      {"LONDON", "PARIS", 2111, 1834, 3397},
      {"LONDON", "SYDNEY", 105575, 91743, 169871},
      {"TOKYO", "RIO DE JANEIRO", 115342, 100229, 185585},
      {"RIO DE JANEIRO", "TOKYO", 115342, 100229, 185585},
      {"ROME", "ROME", 0, 0, 0},
  };
  for (const auto& pinned : kLegs) {
    SCOPED_TRACE(std::string(pinned.origin) + " to " + pinned.destination);
    const LegFigures leg =
        MeasureLeg(Model::kSphere, TableCity(pinned.origin).Stored(),
                   TableCity(pinned.destination).Stored(), angles_);
    EXPECT_EQ(Tenths(leg.statute_miles), pinned.statute_miles);
    EXPECT_EQ(Tenths(leg.nautical_miles), pinned.nautical_miles);
    EXPECT_EQ(Tenths(leg.kilometers), pinned.kilometers);
    // The arc is the stored single the distances are products of.
    EXPECT_EQ(leg.kilometers, static_cast<long double>(kKilometersPerDegree) *
                                  static_cast<float>(leg.arc_degrees));
  }
}

TEST_F(LegTest, TheEllipsoidGivesTheGeodesic) {
  const StoredPosition nome = TableCity("NOME").Stored();
  const StoredPosition tokyo = TableCity("TOKYO").Stored();
  const LegFigures leg = MeasureLeg(Model::kWgs84, nome, tokyo, angles_);
  const GeodesicLeg geodesic = SolveGeodesic(nome.Position(), tokyo.Position());
  EXPECT_EQ(leg.arc_degrees, geodesic.arc_degrees);
  EXPECT_EQ(leg.statute_miles, geodesic.statute_miles);
  EXPECT_EQ(leg.nautical_miles, geodesic.nautical_miles);
  EXPECT_EQ(leg.kilometers, geodesic.kilometers);
  EXPECT_EQ(leg.initial_course, geodesic.initial_course);
  EXPECT_EQ(leg.final_course, geodesic.final_course);
}

TEST(ModelTest, Names) {
  EXPECT_EQ(ModelName(Model::kSphere), "sphere");
  EXPECT_EQ(ModelName(Model::kWgs84), "wgs84");
}

// Prepared once, every pair of the table measures to the same bits.
TEST_F(LegTest, PreparedCitiesGiveTheSameFigures) {
  const CityTable& table = FilledTable();
  std::vector<SphereCity> prepared;
  for (int16_t n = 0; n <= kCityCount; ++n) {
    prepared.push_back(
        PrepareSphereCity(table.Record(n).Stored(), angles_, kOriginChecks));
  }
  for (int16_t a = 1; a <= kCityCount; ++a) {
    for (int16_t b = 1; b <= kCityCount; ++b) {
      const LegFigures slow =
          MeasureLeg(Model::kSphere, table.Record(a).Stored(),
                     table.Record(b).Stored(), angles_);
      const LegFigures fast =
          MeasureSphereLeg(prepared[static_cast<size_t>(a)],
                           prepared[static_cast<size_t>(b)], angles_);
      const long double slow_values[] = {
          slow.arc_degrees, slow.statute_miles,  slow.nautical_miles,
          slow.kilometers,  slow.initial_course, slow.final_course};
      const long double fast_values[] = {
          fast.arc_degrees, fast.statute_miles,  fast.nautical_miles,
          fast.kilometers,  fast.initial_course, fast.final_course};
      for (size_t i = 0; i < std::size(slow_values); ++i) {
        // The 80 bits of the value, not the padding after them.
        ASSERT_EQ(std::memcmp(&slow_values[i], &fast_values[i], 10), 0)
            << a << " " << b << " figure " << i;
      }
    }
  }
}

}  // namespace
}  // namespace airdist
