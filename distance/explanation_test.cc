#include "distance/explanation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

class ExplanationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  AngleConstants angles_;
};

TEST_F(ExplanationTest, LondonToParis) {
  const CityRecord london = TableCity("LONDON");
  const CityRecord paris = TableCity("PARIS");
  const Explanation e = ExplainLeg(london.Stored(), paris.Stored(), angles_);
  EXPECT_EQ(e.origin.latitude, 51.5f);
  EXPECT_EQ(e.destination.longitude, paris.longitude);
  EXPECT_EQ(e.origin_radians.latitude,
            ToRadians(51.5f, angles_, ErrorPosition::kOriginLatitude));
  EXPECT_EQ(
      e.destination_radians.longitude,
      ToRadians(paris.longitude, angles_, ErrorPosition::kOriginLongitude));
  EXPECT_NEAR(e.arc_degrees, 3.05435, 1e-5);
  // The dialogue's figures, which print as 211.1, 183.4 and 339.7.
  EXPECT_NEAR(static_cast<double>(e.statute_miles.sphere), 211.1, 0.05);
  EXPECT_NEAR(static_cast<double>(e.nautical_miles.sphere), 183.4, 0.05);
  EXPECT_NEAR(static_cast<double>(e.kilometers.sphere), 339.7, 0.05);
  EXPECT_EQ(e.kilometers.sphere,
            static_cast<long double>(kKilometersPerDegree) * e.arc_degrees);
  EXPECT_EQ(e.kilometers.ellipsoid, e.ellipsoid.kilometers);
  EXPECT_EQ(e.statute_miles.ellipsoid, e.ellipsoid.statute_miles);
  EXPECT_EQ(e.nautical_miles.ellipsoid, e.ellipsoid.nautical_miles);
  // The sphere is about a quarter of a kilometre short here.
  EXPECT_NEAR(static_cast<double>(e.kilometers.difference),
              static_cast<double>(e.kilometers.sphere) - 339.968, 1e-3);
  EXPECT_NEAR(static_cast<double>(e.kilometers.percent),
              100 * static_cast<double>(e.kilometers.difference) / 339.968,
              1e-5);
  EXPECT_LT(e.kilometers.percent, 0);
}

TEST_F(ExplanationTest, TheRadiusEachFactorImplies) {
  const Explanation e = ExplainLeg(TableCity("LONDON").Stored(),
                                   TableCity("PARIS").Stored(), angles_);
  const struct {
    const UnitComparison& unit;
    double radius;
    double radius_km;
  } kUnits[] = {
      {e.statute_miles, 3959.883, 6372.814},
      {e.nautical_miles, 3441.047, 6372.819},
      {e.kilometers, 6371.463, 6371.463},
  };
  for (const auto& u : kUnits) {
    EXPECT_NEAR(static_cast<double>(u.unit.radius), u.radius, 1e-3);
    EXPECT_NEAR(static_cast<double>(u.unit.radius_km), u.radius_km, 1e-3);
  }
}

TEST_F(ExplanationTest, AZeroLegHasNoDifference) {
  const Explanation e = ExplainLeg(TableCity("LONDON").Stored(),
                                   TableCity("LONDON").Stored(), angles_);
  for (const UnitComparison* unit :
       {&e.statute_miles, &e.nautical_miles, &e.kilometers}) {
    EXPECT_EQ(unit->sphere, 0);
    EXPECT_EQ(unit->ellipsoid, 0);
    EXPECT_EQ(unit->difference, 0);
    EXPECT_EQ(unit->percent, 0);
  }
}

}  // namespace
}  // namespace airdist
