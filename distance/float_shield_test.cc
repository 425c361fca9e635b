#include "distance/float_shield.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace airdist {
namespace {

// Raises every flag the checks watch, by the SSE unit and by the x87 one.
void RaiseEverything() {
  volatile double big = 1e308;
  volatile double zero = 0;
  volatile double sse = big * big;  // overflow, inexact
  sse = 1 / zero;                   // divide by zero
  sse = zero / zero;                // invalid
  static_cast<void>(sse);
  volatile long double x87 = 1e4000L;
  x87 = x87 * x87;  // overflow in extended precision
  x87 = 1 / static_cast<long double>(zero);
  static_cast<void>(x87);
}

constexpr int kWatched = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Whatever was raised before the shield stays, whatever was raised under
// it goes: with no flag before, with one, and with all.
TEST(FloatShieldTest, PutsTheFlagsBackAsTheyWere) {
  for (const int before :
       {0, FE_OVERFLOW, FE_INVALID | FE_DIVBYZERO, kWatched}) {
    std::feclearexcept(FE_ALL_EXCEPT);
    if (before != 0) std::feraiseexcept(before);
    {
      const FloatShield shield;
      RaiseEverything();
      EXPECT_EQ(std::fetestexcept(kWatched), kWatched);
    }
    EXPECT_EQ(std::fetestexcept(kWatched), before) << before;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// The x87 flags alone, as long double code raises them.
TEST(FloatShieldTest, ClearsWhatTheExtendedUnitRaised) {
  std::feclearexcept(FE_ALL_EXCEPT);
  {
    const FloatShield shield;
    volatile long double zero = 0;
    volatile long double quotient = 1 / zero;
    static_cast<void>(quotient);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  }
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

}  // namespace
}  // namespace airdist
