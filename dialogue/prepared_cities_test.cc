#include "dialogue/prepared_cities.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "support/run_time_error.h"

namespace airdist {
namespace {

// The bits of an extended number (its ten bytes), so that a test never
// takes an equal value of other bits for the same.
bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

bool SameCity(const SphereCity& a, const SphereCity& b) {
  return std::memcmp(&a.latitude, &b.latitude, sizeof a.latitude) == 0 &&
         std::memcmp(&a.longitude, &b.longitude, sizeof a.longitude) == 0 &&
         SameBits(a.sin_latitude, b.sin_latitude) &&
         SameBits(a.cos_latitude, b.cos_latitude);
}

class PreparedCitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  RadianPosition Radians(int16_t number, const RadianChecks& checks) const {
    const size_t n = static_cast<size_t>(number);
    return CityInRadians({table_.latitudes[n], table_.longitudes[n]}, angles_,
                         checks);
  }

  const CityTable& table_ = LoadBuiltInCities().table;
  AngleConstants angles_;
};

TEST_F(PreparedCitiesTest, EveryCityKeptIsItsPreparationBitForBit) {
  PreparedCities prepared;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const RadianPosition radians = Radians(n, kOriginChecks);
    const SphereCity fresh = PrepareSphereCity(radians);
    ASSERT_TRUE(SameCity(prepared.Prepare(n, radians), fresh)) << n;
    ASSERT_TRUE(SameCity(prepared.Prepare(n, radians), fresh)) << n;
  }
}

// What the dialogue measures from the kept cities is what it measured from
// the radians: every ordered pair of the table, each city taken from the
// cache as its origin and as its destination.
TEST_F(PreparedCitiesTest, EveryPairMeasuresAsFromTheRadians) {
  PreparedCities prepared;
  for (int16_t a = 1; a <= kCityCount; ++a) {
    const RadianPosition from = Radians(a, kOriginChecks);
    for (int16_t b = 1; b <= kCityCount; ++b) {
      const RadianPosition to = Radians(b, kDestinationChecks);
      const SphereDistances expected = MeasureDistance(from, to, angles_);
      const SphereCity& origin = prepared.Prepare(a, from);
      const SphereCity& destination = prepared.Prepare(b, to);
      const SphereDistances got = MeasureDistance(
          origin, destination,
          cosl(EastwardDifference(origin.longitude, destination.longitude)),
          angles_);
      ASSERT_EQ(std::memcmp(&got.arc_degrees, &expected.arc_degrees,
                            sizeof got.arc_degrees),
                0)
          << a << " to " << b;
      for (size_t i = 0; i < got.in_units.size(); ++i) {
        ASSERT_TRUE(SameBits(got.in_units[i], expected.in_units[i]))
            << a << " to " << b;
      }
    }
  }
  EXPECT_FALSE(ArithmeticFaultRaised());
}

TEST_F(PreparedCitiesTest, OtherRadiansForANumberAreMadeAnew) {
  PreparedCities prepared;
  const RadianPosition london = Radians(167, kOriginChecks);
  const RadianPosition paris = Radians(218, kOriginChecks);
  prepared.Prepare(167, london);
  EXPECT_TRUE(SameCity(prepared.Prepare(167, paris), PrepareSphereCity(paris)));
  EXPECT_TRUE(
      SameCity(prepared.Prepare(167, london), PrepareSphereCity(london)));
  // -0 is another latitude than 0: its sine is -0.
  PreparedCities zeros;
  zeros.Prepare(1, {0.0f, 1.0f});
  EXPECT_TRUE(std::signbit(zeros.Prepare(1, {-0.0f, 1.0f}).sin_latitude));
}

TEST_F(PreparedCitiesTest, RadiansNotFiniteRaiseTheirFaultEveryTime) {
  PreparedCities prepared;
  const float infinity = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 2; ++i) {
    ClearFloatingFlags();
    prepared.Prepare(5, {infinity, 0.0f});
    EXPECT_TRUE(ArithmeticFaultRaised()) << i;
  }
  ClearFloatingFlags();
}

}  // namespace
}  // namespace airdist
