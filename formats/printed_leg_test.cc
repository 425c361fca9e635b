#include "formats/printed_leg.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "distance/course.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"
#include "testing/support/margin_sweep.h"

namespace airdist {
namespace {

class PrintedLegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  AngleConstants angles_;
};

// The command line's courses of a leg, printed to a tenth.
TEST_F(PrintedLegTest, TheSphereGivesTheCommandLinesCourses) {
  const LegFigures paris =
      MeasureLeg(Model::kSphere, TableCity("LONDON").Stored(),
                 TableCity("PARIS").Stored(), angles_);
  EXPECT_EQ(RoundCourseToTenth(paris.initial_course), 149.5L);
  EXPECT_EQ(RoundCourseToTenth(paris.final_course), 151.3L);
}

TEST_F(PrintedLegTest, RoundingToATenthNeverGives360) {
  EXPECT_EQ(RoundCourseToTenth(359.94L), 359.9L);
  EXPECT_EQ(RoundCourseToTenth(359.96L), 0);
  EXPECT_EQ(RoundCourseToTenth(50.44L), 50.4L);
  EXPECT_EQ(RoundCourseToTenth(0), 0);
}

// The rounding is nearbyintl's, at and beside every halfway tenth.
TEST_F(PrintedLegTest, RoundingToATenthIsNearbyint) {
  for (int i = 0; i < 3600; ++i) {
    const long double half = (i * 10 + 5) / 100.0L;
    for (const long double course :
         {half, nextafterl(half, 0.0L), nextafterl(half, 360.0L)}) {
      long double expected = nearbyintl(course * 10) / 10;
      if (expected >= 360) expected = 0;
      EXPECT_EQ(RoundCourseToTenth(course), expected) << i;
    }
  }
}

// RoundedCourseInDouble against RoundCourse of CourseReference beside the
// halves at every count of places: extended terms of lengths 1 to 2^-39
// pointing at a half or just aside, and double terms off by up to 2^-49
// each, turned across the direction as far as that allows. Counts the cases
// decided, and those decided wrongly.
MarginSweep SweepCourseHalves(const CourseMargins& margins,
                              const AngleConstants& angles) {
  MarginSweep sweep;
  std::mt19937_64 random(48);
  const auto degrees_per_radian =
      static_cast<long double>(angles.degrees_per_radian);
  for (int places = 0; places <= 9; ++places) {
    const long double scale = powl(10.0L, static_cast<long double>(places));
    std::uniform_int_distribution<uint64_t> units(
        0, 360 * static_cast<uint64_t>(scale) - 1);
    for (int i = 0; i < 100; ++i) {
      const long double half =
          (static_cast<long double>(units(random)) + 0.5L) / scale;
      // Past 180 the course is 360 plus a negative angle.
      const long double radians =
          (half < 180 ? half : half - 360) / degrees_per_radian;
      for (const long double length : {1.0L, 0x1p-20L, 0x1p-39L}) {
        // At the half, and aside from it by 1.5 to 3 times the shipped
        // margin, where it decides.
        const long double width =
            kCourseMargins.per_length / length + kCourseMargins.radians;
        for (const long double aside : {-3.0L, -1.5L, 0.0L, 1.5L, 3.0L}) {
          const long double y = length * sinl(radians + aside * width);
          const long double x = length * cosl(radians + aside * width);
          const uint64_t reference = static_cast<uint64_t>(rintl(
              RoundCourse(CourseReference(y, x, angles), places) * scale));
          for (const long double turn : {-1.0L, 0.0L, 1.0L}) {
            // Across the direction: (cos, -sin) turns it clockwise.
            const long double step = turn * 0.96L * 0x1p-49L;
            const auto near_y =
                static_cast<double>(y + step * (x < 0 ? -1 : 1));
            const auto near_x =
                static_cast<double>(x - step * (y < 0 ? -1 : 1));
            if (fabsl(near_y - y) > 0x1p-49L || fabsl(near_x - x) > 0x1p-49L) {
              continue;
            }
            const std::optional<uint64_t> decided =
                RoundedCourseInDouble(near_y, near_x, angles, places, margins);
            if (!decided) continue;
            ++sweep.decided;
            if (*decided != reference) ++sweep.wrong;
          }
        }
      }
    }
  }
  return sweep;
}

TEST_F(PrintedLegTest, TheMarginsHoldBesideEveryHalfAndAQuarterOfThemDoNot) {
  const MarginSweep shipped = SweepCourseHalves(kCourseMargins, angles_);
  const CourseMargins quarter_margins = {kCourseMargins.per_length / 4,
                                         kCourseMargins.radians / 4,
                                         kCourseMargins.relative / 4};
  const MarginSweep quarter = SweepCourseHalves(quarter_margins, angles_);
  ExpectTheMarginHoldsAndAQuarterFails("RoundedCourseInDouble beside halves",
                                       shipped, quarter);
}

// A leg's figures as their 80 bits each, or the error raised instead.
struct LegOutcome {
  std::array<std::array<unsigned char, 10>, 6> bits{};
  int error = 0;
  ErrorPosition position{};
  bool operator==(const LegOutcome&) const = default;
};

template <typename Measure>
LegOutcome LegOutcomeOf(Measure measure) {
  LegOutcome outcome;
  try {
    const LegFigures f = measure();
    const long double values[] = {f.arc_degrees,    f.statute_miles,
                                  f.nautical_miles, f.kilometers,
                                  f.initial_course, f.final_course};
    for (size_t i = 0; i < outcome.bits.size(); ++i) {
      std::memcpy(outcome.bits[i].data(), &values[i], 10);
    }
  } catch (const RunTimeError& error) {
    outcome.error = error.number;
    outcome.position = error.position;
  }
  ResetArithmetic();
  return outcome;
}

// The rounded leg against its oracle, the extended leg with its courses
// rounded, after `before` (which may leave a fault behind).
template <typename Before>
void ExpectSameRoundedLeg(const SphereCity& origin,
                          const SphereCity& destination,
                          const AngleConstants& angles, int places,
                          Before before) {
  const LegOutcome oracle = LegOutcomeOf([&] {
    before();
    LegFigures figures = MeasureSphereLeg(origin, destination, angles);
    figures.initial_course = RoundCourse(figures.initial_course, places);
    figures.final_course = RoundCourse(figures.final_course, places);
    return figures;
  });
  const LegOutcome rounded = LegOutcomeOf([&] {
    before();
    const RoundedLegFigures measured =
        MeasureSphereLegRounded(origin, destination, angles, places);
    EXPECT_EQ(measured.course_places, places);
    return measured.figures;
  });
  ASSERT_EQ(rounded, oracle)
      << "places " << places << ", from " << origin.latitude << " "
      << origin.longitude << " to " << destination.latitude << " "
      << destination.longitude << ", error " << oracle.error;
}

TEST_F(PrintedLegTest, RoundedLegsOfTheTableAreTheExtendedOnesAtEveryPlaces) {
  const CityTable& table = FilledTable();
  std::vector<SphereCity> prepared;
  for (int16_t n = 0; n <= kCityCount; ++n) {
    prepared.push_back(
        PrepareSphereCity(table.Record(n).Stored(), angles_, kOriginChecks));
  }
  for (int places = 0; places <= 9; ++places) {
    for (size_t a = 1; a < prepared.size(); ++a) {
      for (size_t b = 1; b < prepared.size(); ++b) {
        ExpectSameRoundedLeg(prepared[a], prepared[b], angles_, places, [] {});
      }
    }
  }
}

TEST_F(PrintedLegTest, RoundedLegsAnywhereAreTheExtendedOnes) {
  // Places as the command line stores them: degrees as singles.
  const auto place = [&](float latitude, float longitude) {
    return PrepareSphereCity(StoredPosition{latitude, longitude}, angles_,
                             kOriginChecks);
  };
  const float tiny = 1e-30f;  // its difference with 100 is no double
  // Legs of nearly 90 degrees where the double cosine of the difference
  // stores another central cosine than the extended one.
  const float kNinetyDegrees[][4] = {
      {45.1666946f, 0, 43.8024292f, -164.718704f},
      {-49.794693f, 0, 39.5524063f, -12.2836504f},
      {30.0173187f, 0, 14.8835983f, -98.8327789f},
  };
  for (const auto& c : kNinetyDegrees) {
    ExpectSameRoundedLeg(place(c[0], c[1]), place(c[2], c[3]), angles_, 1,
                         [] {});
  }
  const struct {
    float lat1, lon1, lat2, lon2;
  } kCases[] = {
      {0, 0, 0, 0},
      {90, 0, -90, 0},
      {90, 10, 90, -170},
      {0, 0, 0, 180},
      {0, 0, 0, -180},
      {10, 179.999f, -10, -180},
      {45, 0, -45, 180},
      {45, tiny, 50, 100},
      {-45, 100, 50, tiny},
      {0, 0, 0, 1e-5f},
      {0, 0, 1e-5f, 0},
      {51.5f, 0, 51.5f, 1e-6f},
      {89.9999f, 0, 89.9999f, 180},
      {-90, 0, 0, 0},
      {30, 40, -30, -140},
  };
  for (const auto& c : kCases) {
    for (int places = 0; places <= 9; ++places) {
      ExpectSameRoundedLeg(place(c.lat1, c.lon1), place(c.lat2, c.lon2),
                           angles_, places, [] {});
    }
  }
  std::mt19937_64 random(20261224);
  std::uniform_real_distribution<float> latitude(-90, 90);
  std::uniform_real_distribution<float> longitude(-180, 180);
  std::uniform_int_distribution<int> places(0, 9);
  std::uniform_real_distribution<float> nearby(-1e-3f, 1e-3f);
  for (int i = 0; i < 100000; ++i) {
    const float lat1 = latitude(random);
    const float lon1 = longitude(random);
    // Every fourth leg is short, where the courses are least sure.
    const bool near = i % 4 == 0;
    const float lat2 = near ? lat1 + nearby(random) : latitude(random);
    const float lon2 = near ? lon1 + nearby(random) : longitude(random);
    ExpectSameRoundedLeg(place(lat1, lon1), place(lat2, lon2), angles_,
                         places(random), [] {});
  }
}

TEST_F(PrintedLegTest, RoundedLegsRaiseWhatTheExtendedOnesRaiseWhereTheyDo) {
  const SphereCity plain = {0.5f, 0.25f, sinl(0.5L), cosl(0.5L)};
  // A cosine of 4, beyond acosl's domain; a product that overflows; a NaN.
  const SphereCity domain = {0.5f, 0.25f, 2.0L, 0.0L};
  const SphereCity huge = {0.5f, 0.25f, 1e3000L, 0.0L};
  const SphereCity nan = {0.5f, 0.25f, std::nanl(""), 0.0L};
  for (const SphereCity& city : {plain, domain, huge, nan}) {
    ExpectSameRoundedLeg(city, plain, angles_, 1, [] {});
    ExpectSameRoundedLeg(plain, city, angles_, 1, [] {});
    // A fault left by an earlier statement, noted or only in the flags.
    ExpectSameRoundedLeg(city, plain, angles_, 1,
                         [] { NoteArithmeticFault(kDivisionByZero); });
    ExpectSameRoundedLeg(city, plain, angles_, 1,
                         [] { std::feraiseexcept(FE_OVERFLOW); });
  }
  // The oracle raises, so the comparison compares errors.
  EXPECT_NE(LegOutcomeOf([&] {
              return MeasureSphereLegRounded(huge, plain, angles_, 1).figures;
            }).error,
            0);
}

}  // namespace
}  // namespace airdist
