#include "distance/sphere.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "cities/city_table.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

class SphereTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  // A city from its stored degree texts, as the table holds them.
  ChosenCity City(const char* name, const char* latitude,
                  const char* longitude) const {
    return {CityInRadians({std::strtof(latitude, nullptr),
                           std::strtof(longitude, nullptr)},
                          angles_, kOriginChecks),
            name};
  }

  AngleConstants angles_;
};

TEST_F(SphereTest, AngleConstantsHaveTheirBitPatterns) {
  EXPECT_EQ(std::bit_cast<uint32_t>(angles_.two_pi), 0x40C90FDCu);
  EXPECT_EQ(std::bit_cast<uint32_t>(angles_.degrees_per_radian), 0x42652EDFu);
}

TEST_F(SphereTest, ArcDegreesAtTheEndsOfTheRange) {
  // A cosine of -1 gives just below 180, since DegreesPerRadian is low.
  const RadianPosition north{ToRadians(90, angles_, ErrorPosition::kArcDegrees),
                             0};
  const RadianPosition south{
      ToRadians(-90, angles_, ErrorPosition::kArcDegrees), 0};
  EXPECT_EQ(ArcDegrees(north, north, angles_), 0.0f);
  EXPECT_FLOAT_EQ(ArcDegrees(north, south, angles_), 179.99998f);
}

TEST_F(SphereTest, LongAndVeryLongArcs) {
  const ChosenCity london = City("LONDON", "51.5", "0");
  const ChosenCity sydney = City("SYDNEY", "-33.8667", "-151.2");
  const ChosenCity tokyo = City("TOKYO", "35.75", "-139.75");
  const ChosenCity rio = City("RIO DE JANEIRO", "-22.8953", "43.2228");
  EXPECT_NEAR(ArcDegrees(london, sydney, angles_), 152.758, 0.0005);
  EXPECT_NEAR(ArcDegrees(tokyo, rio, angles_), 166.889, 0.0005);
}

TEST_F(SphereTest, ExchangingTheCitiesKeepsTheArc) {
  const ChosenCity tokyo = City("TOKYO", "35.75", "-139.75");
  const ChosenCity rio = City("RIO DE JANEIRO", "-22.8953", "43.2228");
  EXPECT_EQ(ArcDegrees(tokyo, rio, angles_), ArcDegrees(rio, tokyo, angles_));
}

TEST_F(SphereTest, CityInRadiansChecksTheLatitudeFirstWhereTold) {
  // A fault still pending is raised by the first check, the latitude's.
  for (const RadianChecks& checks : {kOriginChecks, kDestinationChecks}) {
    ResetArithmetic();
    NoteArithmeticFault(kOverflow);
    try {
      CityInRadians({41.8833f, -12.5f}, angles_, checks);
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, kOverflow);
      EXPECT_EQ(error.position, checks.latitude);
    }
  }
}

// ArcOfCosine against its oracle, bit for bit, on one cosine.
void ExpectSameArc(float cosine, const AngleConstants& angles) {
  const float fast = ArcOfCosine(cosine, angles.degrees_per_radian);
  const float oracle = ArcOfCosineReference(cosine, angles.degrees_per_radian);
  ASSERT_EQ(std::bit_cast<uint32_t>(fast), std::bit_cast<uint32_t>(oracle))
      << "cosine " << std::hexfloat << cosine;
}

TEST_F(SphereTest, ArcOfCosineStoresWhatAcoslStoresForEveryLegOfTheTable) {
  const CityTable& table = LoadBuiltInCities().table;
  for (int16_t from = 1; from <= kCityCount; ++from) {
    const SphereCity origin =
        PrepareSphereCity(table.Record(from).Stored(), angles_, kOriginChecks);
    for (int16_t to = 1; to <= kCityCount; ++to) {
      const SphereCity destination = PrepareSphereCity(
          table.Record(to).Stored(), angles_, kDestinationChecks);
      const long double cos_east =
          cosl(EastwardDifference(origin.longitude, destination.longitude));
      const auto cosine = static_cast<float>(
          destination.sin_latitude * origin.sin_latitude +
          destination.cos_latitude * origin.cos_latitude * cos_east);
      ExpectSameArc(cosine, angles_);
    }
  }
}

TEST_F(SphereTest, ArcOfCosineStoresWhatAcoslStoresAcrossTheSingles) {
  // Each sign at a stride through the bit patterns up to 1, which samples
  // every binade evenly; the neighbours of 1, 0 and 1/2; and cosines
  // drawn evenly from -1 to 1, as legs give them.
  for (uint32_t bits = 0; bits <= 0x3f800000u; bits += 997) {
    ExpectSameArc(std::bit_cast<float>(bits), angles_);
    ExpectSameArc(-std::bit_cast<float>(bits), angles_);
  }
  for (const float centre : {1.0f, 0.0f, 0.5f}) {
    for (const float sign : {1.0f, -1.0f}) {
      float below = centre * sign;
      float above = below;
      for (int i = 0; i < 100000; ++i) {
        ExpectSameArc(below, angles_);
        ExpectSameArc(above, angles_);
        below = std::nextafter(below, -2.0f);
        above = std::nextafter(above, 2.0f);
      }
    }
  }
  std::mt19937_64 random(16);
  std::uniform_real_distribution<float> cosines(-1.0f, 1.0f);
  for (int i = 0; i < 2000000; ++i) ExpectSameArc(cosines(random), angles_);
}

TEST_F(SphereTest, ArcOfCosineBeyondOneIsAcoslsInvalidOperation) {
  for (const float cosine :
       {std::nextafter(1.0f, 2.0f), -1.5f, std::nanf("")}) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isnan(ArcOfCosine(cosine, angles_.degrees_per_radian)));
    EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << cosine;
  }
  ResetArithmetic();
}

// What a leg's distances come to: their bits, or the error raised.
struct Outcome {
  uint32_t arc_bits = 0;
  std::array<long double, kDistanceUnits.size()> in_units{};
  int error = 0;
  ErrorPosition position{};
  bool operator==(const Outcome&) const = default;
};

template <typename Measure>
Outcome OutcomeOf(Measure measure) {
  Outcome outcome;
  try {
    const SphereDistances distances = measure();
    outcome.arc_bits = std::bit_cast<uint32_t>(distances.arc_degrees);
    outcome.in_units = distances.in_units;
  } catch (const RunTimeError& error) {
    outcome.error = error.number;
    outcome.position = error.position;
  }
  ResetArithmetic();
  return outcome;
}

// MeasureDistance against its oracle, each statement checked, on one leg,
// after `before` (which may leave a fault behind).
template <typename Before>
void ExpectSameDistances(const SphereCity& origin,
                         const SphereCity& destination, long double cos_east,
                         const AngleConstants& angles, Before before) {
  const Outcome oracle = OutcomeOf([&] {
    before();
    return DistancesOfArc(ArcDegrees(origin, destination, cos_east, angles));
  });
  const Outcome outcome = OutcomeOf([&] {
    before();
    return MeasureDistance(origin, destination, cos_east, angles);
  });
  EXPECT_EQ(outcome, oracle) << "error " << oracle.error;
}

TEST_F(SphereTest, MeasureDistanceGivesEveryLegOfTheTableAsEachCheckWould) {
  const CityTable& table = LoadBuiltInCities().table;
  for (int16_t from = 1; from <= kCityCount; ++from) {
    const SphereCity origin =
        PrepareSphereCity(table.Record(from).Stored(), angles_, kOriginChecks);
    for (int16_t to = 1; to <= kCityCount; ++to) {
      const SphereCity destination = PrepareSphereCity(
          table.Record(to).Stored(), angles_, kDestinationChecks);
      ExpectSameDistances(
          origin, destination,
          cosl(EastwardDifference(origin.longitude, destination.longitude)),
          angles_, [] {});
    }
  }
}

TEST_F(SphereTest, MeasureDistanceRaisesWhatEachCheckWouldWhereItWould) {
  const SphereCity plain = {0.5f, 0.25f, sinl(0.5L), cosl(0.5L)};
  // Sines of 2 make a cosine of 4, beyond acosl's domain; sines of 1e3000
  // overflow their product.
  const SphereCity domain = {0.5f, 0.25f, 2.0L, 0.0L};
  const SphereCity huge = {0.5f, 0.25f, 1e3000L, 0.0L};
  const SphereCity nan = {0.5f, 0.25f, std::nanl(""), 0.0L};
  const auto nothing = [] {};
  ExpectSameDistances(plain, plain, 1.0L, angles_, nothing);
  ExpectSameDistances(domain, domain, 1.0L, angles_, nothing);
  ExpectSameDistances(huge, huge, 1.0L, angles_, nothing);
  ExpectSameDistances(nan, plain, 1.0L, angles_, nothing);
  // A fault left by an earlier statement, noted or only in the flags.
  for (const SphereCity& city : {plain, domain, huge}) {
    ExpectSameDistances(city, city, 1.0L, angles_,
                        [] { NoteArithmeticFault(kDivisionByZero); });
    ExpectSameDistances(city, city, 1.0L, angles_,
                        [] { std::feraiseexcept(FE_OVERFLOW); });
  }
  // The oracle raises these, so the comparison compares errors.
  EXPECT_EQ(OutcomeOf([&] {
              return DistancesOfArc(ArcDegrees(huge, huge, 1.0L, angles_));
            }).position,
            ErrorPosition::kCentralCosine);
  EXPECT_EQ(OutcomeOf([&] {
              return DistancesOfArc(ArcDegrees(domain, domain, 1.0L, angles_));
            }).position,
            ErrorPosition::kArcDegrees);
}

}  // namespace
}  // namespace airdist
