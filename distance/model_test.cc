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
  // The dialogue's own reports of these legs, and the command line's
  // courses of the first, printed to a tenth.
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
    const LegFigures leg = MeasureLeg(Model::kSphere, TableCity(pinned.origin),
                                      TableCity(pinned.destination), angles_);
    EXPECT_EQ(Tenths(leg.statute_miles), pinned.statute_miles);
    EXPECT_EQ(Tenths(leg.nautical_miles), pinned.nautical_miles);
    EXPECT_EQ(Tenths(leg.kilometers), pinned.kilometers);
    // The arc is the stored single the distances are products of.
    EXPECT_EQ(leg.kilometers, static_cast<long double>(kKilometersPerDegree) *
                                  static_cast<float>(leg.arc_degrees));
  }
  const LegFigures paris = MeasureLeg(Model::kSphere, TableCity("LONDON"),
                                      TableCity("PARIS"), angles_);
  EXPECT_EQ(RoundCourseToTenth(paris.initial_course), 149.5L);
  EXPECT_EQ(RoundCourseToTenth(paris.final_course), 151.3L);
}

TEST_F(LegTest, TheEllipsoidGivesTheGeodesic) {
  const CityRecord nome = TableCity("NOME");
  const CityRecord tokyo = TableCity("TOKYO");
  const LegFigures leg = MeasureLeg(Model::kWgs84, nome, tokyo, angles_);
  const GeodesicLeg geodesic = SolveGeodesic(nome, tokyo);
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
        PrepareSphereCity(table.Record(n), angles_, kOriginChecks));
  }
  for (int16_t a = 1; a <= kCityCount; ++a) {
    for (int16_t b = 1; b <= kCityCount; ++b) {
      const LegFigures slow =
          MeasureLeg(Model::kSphere, table.Record(a), table.Record(b), angles_);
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
    LegFigures figures;
    MeasureSphereLegRounded(origin, destination, angles, places, figures);
    return figures;
  });
  ASSERT_EQ(rounded, oracle)
      << "places " << places << ", from " << origin.latitude << " "
      << origin.longitude << " to " << destination.latitude << " "
      << destination.longitude << ", error " << oracle.error;
}

TEST_F(LegTest, RoundedLegsOfTheTableAreTheExtendedOnesAtEveryPlaces) {
  const CityTable& table = FilledTable();
  std::vector<SphereCity> prepared;
  for (int16_t n = 0; n <= kCityCount; ++n) {
    prepared.push_back(
        PrepareSphereCity(table.Record(n), angles_, kOriginChecks));
  }
  for (int places = 0; places <= 9; ++places) {
    for (size_t a = 1; a < prepared.size(); ++a) {
      for (size_t b = 1; b < prepared.size(); ++b) {
        ExpectSameRoundedLeg(prepared[a], prepared[b], angles_, places, [] {});
      }
    }
  }
}

TEST_F(LegTest, RoundedLegsAnywhereAreTheExtendedOnes) {
  // Places as the command line stores them: degrees as singles.
  const auto place = [&](float latitude, float longitude) {
    return PrepareSphereCity(CityRecord{"PLACE", latitude, longitude}, angles_,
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

TEST_F(LegTest, RoundedLegsRaiseWhatTheExtendedOnesRaiseWhereTheyDo) {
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
              LegFigures figures;
              MeasureSphereLegRounded(huge, plain, angles_, 1, figures);
              return figures;
            }).error,
            0);
}

}  // namespace
}  // namespace airdist
