// The margins of the sphere's double paths against their references,
// where the margins are tightest. The shipped margin decides none of the
// cases wrongly; a quarter of it decides some wrongly, so the tests can
// fail.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>

#include "distance/sphere.h"
#include "support/rounding_margin.h"
#include "support/run_time_error.h"
#include "testing/support/margin_sweep.h"

namespace airdist {
namespace {

class SphereMarginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }
  AngleConstants angles_;
};

// The cosines whose double arc lies nearest the middle between two
// singles (within 2^-50.4 of it, relative), from a run over every single
// from -1 to 1.
constexpr float kNearestCosines[] = {
    0x1.3217fcp-27f, -0x1.7f4988p-6f,  -0x1.3f4ecap-20f, -0x1.7b7c1ap-17f,
    0x1.3217fap-27f, 0x1.b78d98p-12f,  0x1.01bebp-5f,    -0x1.df07f4p-5f,
    -0x1.50c5c6p-7f, -0x1.4080e2p-19f, 0x1.3217fep-27f,  0x1.3115ecp-23f,
};

TEST_F(SphereMarginTest, TheNearestCosinesStoreWhatAcoslStores) {
  const float dpr = angles_.degrees_per_radian;
  for (const float cosine : kNearestCosines) {
    const float reference = ArcOfCosineReference(cosine, dpr);
    EXPECT_EQ(std::bit_cast<uint32_t>(ArcOfCosine(cosine, dpr)),
              std::bit_cast<uint32_t>(reference))
        << std::hexfloat << cosine;
    const std::optional<float> fast =
        ArcOfCosineInDouble(cosine, dpr, kArcOfCosineMargin);
    if (fast) {
      EXPECT_EQ(*fast, reference) << std::hexfloat << cosine;
    }
  }
}

// The acos here is closer than the ulp the budget allows it: no single,
// even with no margin at all, shows what the margin is for. So the
// decision is given every double arc an acos within its ulp could give:
// each double within the budget's E (1.51 x 2^-52, relative) of an
// extended arc just beside the middle between two singles, for singles
// from 0.001 to 180 degrees. Counts those decided as another single than
// the extended arc stores as.
int WrongArcsWithinTheBudget(double margin) {
  int wrong = 0;
  for (float single = 1e-3f; single < 180; single *= 1.1f) {
    const long double middle =
        (static_cast<long double>(single) +
         static_cast<long double>(std::nextafter(single, 360.0f))) /
        2;
    for (const long double side : {-0x1p-60L, 0x1p-60L}) {
      const long double extended = middle * (1 + side);
      const auto stored = static_cast<float>(extended);
      const long double budget = extended * 1.51L * 0x1p-52L;
      for (const double toward : {0.0, 360.0}) {
        for (auto arc = static_cast<double>(extended);
             fabsl(arc - extended) <= budget;
             arc = std::nextafter(arc, toward)) {
          float decided;
          if (RoundedAlike(arc, arc * margin, ToSingle, decided) &&
              decided != stored) {
            ++wrong;
          }
        }
      }
    }
  }
  return wrong;
}

TEST(ArcOfCosineMarginTest, EveryArcWithinTheBudgetDecidesTheSingleOfAcosl) {
  const int shipped = WrongArcsWithinTheBudget(kArcOfCosineMargin);
  const int quarter = WrongArcsWithinTheBudget(kArcOfCosineMargin / 4);
  EXPECT_EQ(shipped, 0);
  EXPECT_GT(quarter, 0);
  std::printf(
      "ArcOfCosine's decision on arcs within the budget: margin/4 "
      "decides %d wrongly, the margin %d\n",
      quarter, shipped);
}

// ArcDegreesInDouble against ArcDegrees, its reference, where its margin
// is tightest: two cities at random latitudes, and the cosine of their
// difference that puts the extended central cosine at the middle between
// two singles, or aside from it by 1.5 to 3 times the shipped margin; the
// double cosine each double within 2^-52 of that one. Counts the cases
// decided, and those decided as another arc.
MarginSweep SweepCentralMiddles(double margin, const AngleConstants& angles) {
  MarginSweep sweep;
  std::mt19937_64 random(50);
  std::uniform_real_distribution<float> latitudes(-1.57f, 1.57f);
  std::uniform_real_distribution<float> centrals(-1.0f, 1.0f);
  for (int i = 0; i < 300000; ++i) {
    const SphereCity origin =
        PrepareSphereCity(RadianPosition{latitudes(random), 0});
    const SphereCity destination =
        PrepareSphereCity(RadianPosition{latitudes(random), 0});
    const NearCity near_origin = *NearCityOf(origin);
    const NearCity near_destination = *NearCityOf(destination);
    const float single = centrals(random);
    const long double middle =
        (static_cast<long double>(single) +
         static_cast<long double>(std::nextafter(single, 2.0f))) /
        2;
    for (const long double aside : {-3.0L, -1.5L, 0.0L, 1.5L, 3.0L}) {
      // ArcDegrees' terms, as it multiplies them.
      const long double sines = destination.sin_latitude * origin.sin_latitude;
      const long double cosines =
          destination.cos_latitude * origin.cos_latitude;
      const long double cos_east =
          (middle + aside * kArcDegreesMargin - sines) / cosines;
      if (!(fabsl(cos_east) <= 1)) continue;
      const float reference = ArcDegrees(origin, destination, cos_east, angles);
      const auto nearest = static_cast<double>(cos_east);
      for (const double near_cos_east : {std::nextafter(nearest, -2.0), nearest,
                                         std::nextafter(nearest, 2.0)}) {
        if (fabsl(near_cos_east - cos_east) > 0x1p-52L) continue;
        const std::optional<float> decided = ArcDegreesInDouble(
            near_origin, near_destination, near_cos_east, angles, margin);
        if (!decided) continue;
        ++sweep.decided;
        if (std::bit_cast<uint32_t>(*decided) !=
            std::bit_cast<uint32_t>(reference)) {
          ++sweep.wrong;
        }
      }
    }
  }
  return sweep;
}

TEST_F(SphereMarginTest, ArcDegreesMarginHoldsAtTheMiddlesAndAQuarterDoesNot) {
  const MarginSweep shipped = SweepCentralMiddles(kArcDegreesMargin, angles_);
  const MarginSweep quarter =
      SweepCentralMiddles(kArcDegreesMargin / 4, angles_);
  ExpectTheMarginHoldsAndAQuarterFails("ArcDegreesInDouble at the middles",
                                       shipped, quarter);
}

}  // namespace
}  // namespace airdist
