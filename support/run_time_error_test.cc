#include "support/run_time_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace airdist {
namespace {

class RunTimeErrorTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetArithmetic(); }
  void TearDown() override { ResetArithmetic(); }

  // The error that StatementEndCheck raises, or 0 for none.
  static int CheckedNumber(ErrorPosition where = ErrorPosition::kArcDegrees) {
    try {
      StatementEndCheck(where);
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.position, where);
      return error.number;
    }
    return 0;
  }
};

// Volatile operands keep the compiler from folding the faults away.
volatile long double zero = 0.0L;
volatile long double one = 1.0L;
volatile long double huge = std::numeric_limits<long double>::max();

TEST_F(RunTimeErrorTest, RoundToInt16AtTheEdgesOfTheRange) {
  struct Case {
    long double value;
    int16_t expected;
    bool overflow;
  };
  const Case cases[] = {
      {32767.0L, 32767, false}, {32767.49L, 32767, false},
      {32767.5L, 0, true},      {-32768.5L, -32768, false},
      {-32768.6L, 0, true},     {40000.0L, 0, true},
      {1e10L, 0, true},         {2.5L, 2, false},
      {3.5L, 4, false},         {-0.5L, 0, false},
      {0.6L, 1, false},         {1.5L, 2, false},
      {-3.0L, -3, false},       {0.4L, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(RoundToInt16(c.value), c.expected);
    EXPECT_EQ(CheckedNumber(), c.overflow ? kOverflow : 0);
  }
}

TEST_F(RunTimeErrorTest, NanDoesNotFitASixteenBitInteger) {
  RoundToInt16(std::numeric_limits<long double>::quiet_NaN());
  EXPECT_EQ(CheckedNumber(), kOverflow);
}

TEST_F(RunTimeErrorTest, FloatingFaultsAreNumberedAndRaisedAtTheEnd) {
  volatile long double r = one / zero;
  EXPECT_EQ(CheckedNumber(), kDivisionByZero);
  r = huge * 2.0L;
  EXPECT_EQ(CheckedNumber(), kOverflow);
  r = std::sqrt(-one);
  EXPECT_EQ(CheckedNumber(), kIllegalArgument);
  (void)r;
}

TEST_F(RunTimeErrorTest, UnderflowAndInexactPassWithoutNotice) {
  volatile long double r = std::numeric_limits<long double>::min() / 3.0L;
  volatile float f = static_cast<float>(one / 3.0L);
  (void)r;
  (void)f;
  EXPECT_EQ(CheckedNumber(), 0);
}

TEST_F(RunTimeErrorTest, TheFirstFaultOfAStatementIsTheOneReported) {
  RoundToInt16(1e10L);
  volatile long double r = one / zero;
  (void)r;
  EXPECT_EQ(CheckedNumber(), kOverflow);
  // Raising clears what was pending.
  EXPECT_EQ(CheckedNumber(), 0);
}

TEST_F(RunTimeErrorTest, APendingFaultGoesBeforeTheRaisedError) {
  volatile long double r = one / zero;
  (void)r;
  try {
    RaiseRunTimeError(kIllegalArgument, ErrorPosition::kLookupLetter);
    FAIL() << "no error raised";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, kDivisionByZero);
    EXPECT_EQ(error.position, ErrorPosition::kLookupLetter);
  }
  EXPECT_EQ(PendingArithmeticError(), 0);
}

TEST_F(RunTimeErrorTest, ArithmeticCarriesTheExtendedSignificand) {
  // 1 + 2^-63 is representable only with a 64-bit significand.
  volatile long double tiny = std::ldexp(1.0L, -63);
  EXPECT_NE(one + tiny, one);
  EXPECT_EQ(std::numeric_limits<long double>::digits, 64);
}

}  // namespace
}  // namespace airdist
