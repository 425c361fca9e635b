#include "distance/sphere.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>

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
    return CityInRadians(
        {name, std::strtof(latitude, nullptr), std::strtof(longitude, nullptr)},
        angles_, kOriginChecks);
  }

  AngleConstants angles_;
};

TEST_F(SphereTest, AngleConstantsHaveTheirBitPatterns) {
  EXPECT_EQ(std::bit_cast<uint32_t>(angles_.two_pi), 0x40C90FDCu);
  EXPECT_EQ(std::bit_cast<uint32_t>(angles_.degrees_per_radian), 0x42652EDFu);
}

TEST_F(SphereTest, ArcDegreesAtTheEndsOfTheRange) {
  // A cosine of -1 gives just below 180, since DegreesPerRadian is low.
  const ChosenCity north{"N",
                         ToRadians(90, angles_, ErrorPosition::kArcDegrees), 0};
  const ChosenCity south{
      "S", ToRadians(-90, angles_, ErrorPosition::kArcDegrees), 0};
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
      CityInRadians({"ROME", 41.8833f, -12.5f}, angles_, checks);
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, kOverflow);
      EXPECT_EQ(error.position, checks.latitude);
    }
  }
}

}  // namespace
}  // namespace airdist
