#include "distance/course.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "distance/geodesic.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

class CourseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  // A place from degrees, north and west positive, as the table has them.
  ChosenCity Place(float latitude, float longitude) const {
    return CityInRadians({"PLACE", latitude, longitude}, angles_,
                         kOriginChecks);
  }

  Courses Between(const char* origin, const char* destination) const {
    return SphereCourses(
        CityInRadians(TableCity(origin), angles_, kOriginChecks),
        CityInRadians(TableCity(destination), angles_, kDestinationChecks),
        angles_);
  }

  AngleConstants angles_;
};

// The angle from a to b, -180 to 180.
double Turn(long double a, long double b) {
  return static_cast<double>(std::remainder(b - a, 360.0L));
}

TEST_F(CourseTest, MeridiansAndTheEquator) {
  const struct {
    float lat1, lon1, lat2, lon2;
    double initial, final_course;
  } kCases[] = {
      {10, 20, 40, 20, 0, 0},       // due north
      {40, 20, -10, 20, 180, 180},  // due south
      {0, 0, 0, -90, 90, 90},       // east along the equator
      {0, 0, 0, 90, 270, 270},      // west along the equator
  };
  for (const auto& c : kCases) {
    const Courses courses =
        SphereCourses(Place(c.lat1, c.lon1), Place(c.lat2, c.lon2), angles_);
    EXPECT_NEAR(static_cast<double>(courses.initial_course), c.initial, 1e-4);
    EXPECT_NEAR(static_cast<double>(courses.final_course), c.final_course,
                1e-4);
  }
}

TEST_F(CourseTest, TheTextbookCourseFromLosAngelesToNewYork) {
  // The aviation formulary's worked example: LAX 33d57m N 118d24m W to
  // JFK 40d38m N 73d47m W leaves on 65.89 degrees true.
  const Courses courses = SphereCourses(
      Place(33.95f, 118.4f), Place(40.6333333f, 73.7833333f), angles_);
  EXPECT_NEAR(static_cast<double>(courses.initial_course), 65.89, 0.01);
  // Eastward across the northern hemisphere the course turns to the right.
  EXPECT_GT(courses.final_course, courses.initial_course);
}

TEST_F(CourseTest, TheFinalCourseIsTheWayBackReversed) {
  const char* const kPairs[][2] = {
      {"LONDON", "PARIS"},  {"NEW YORK JFK", "LONDON"},  {"NOME", "TOKYO"},
      {"LONDON", "SYDNEY"}, {"TOKYO", "RIO DE JANEIRO"},
  };
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(std::string(pair[0]) + " to " + pair[1]);
    const Courses there = Between(pair[0], pair[1]);
    const Courses back = Between(pair[1], pair[0]);
    // Half a turn is 179.99998 in the dialogue's degrees.
    EXPECT_NEAR(std::abs(Turn(there.final_course, back.initial_course)), 180,
                1e-4);
    EXPECT_NEAR(std::abs(Turn(there.initial_course, back.final_course)), 180,
                1e-4);
    for (long double course : {there.initial_course, there.final_course}) {
      EXPECT_GE(course, 0);
      EXPECT_LT(course, 360);
    }
  }
}

TEST_F(CourseTest, OnShortLegsTheSphereSteersAsTheEllipsoid) {
  const char* const kPairs[][2] = {
      {"LONDON", "PARIS"},    {"NEW YORK JFK", "BOSTON"},
      {"CHICAGO", "DETROIT"}, {"SAN FRANCISCO", "LOS ANGELES"},
      {"SYDNEY", "CANBERRA"}, {"RIO DE JANEIRO", "SAO PAULA"},
  };
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(std::string(pair[0]) + " to " + pair[1]);
    const Courses sphere = Between(pair[0], pair[1]);
    const GeodesicLeg ellipsoid =
        SolveGeodesic(TableCity(pair[0]), TableCity(pair[1]));
    EXPECT_LT(std::abs(Turn(sphere.initial_course, ellipsoid.initial_course)),
              0.25);
    EXPECT_LT(std::abs(Turn(sphere.final_course, ellipsoid.final_course)),
              0.25);
  }
}

TEST_F(CourseTest, TheSamePlaceGivesZero) {
  const Courses same = Between("LONDON", "LONDON");
  EXPECT_EQ(same.initial_course, 0);
  EXPECT_EQ(same.final_course, 0);
  const Courses pole = SphereCourses(Place(90, 0), Place(90, 0), angles_);
  EXPECT_EQ(pole.initial_course, 0);
  EXPECT_EQ(pole.final_course, 0);
}

TEST_F(CourseTest, FromAPoleAlongTheMeridianOfItsLongitude) {
  // As on the ellipsoid: from the north pole "at" 10 W, a place at 20 W
  // lies 10 degrees west of that meridian, so 190 true; every course from
  // the pole points south in the sense of that meridian.
  const Courses courses = SphereCourses(Place(90, 10), Place(40, 20), angles_);
  const GeodesicLeg ellipsoid = SolveGeodesic({"N", 90, 10}, {"P", 40, 20});
  EXPECT_NEAR(Turn(courses.initial_course, ellipsoid.initial_course), 0, 0.01);
  EXPECT_NEAR(Turn(courses.final_course, ellipsoid.final_course), 0, 0.01);
}

TEST_F(CourseTest, RoundingToATenthNeverGives360) {
  EXPECT_EQ(RoundCourseToTenth(359.94L), 359.9L);
  EXPECT_EQ(RoundCourseToTenth(359.96L), 0);
  EXPECT_EQ(RoundCourseToTenth(50.44L), 50.4L);
  EXPECT_EQ(RoundCourseToTenth(0), 0);
}

// The rounding is nearbyintl's, at and beside every halfway tenth.
TEST_F(CourseTest, RoundingToATenthIsNearbyint) {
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
struct CourseSweep {
  int decided = 0;
  int wrong = 0;
};

CourseSweep SweepCourseHalves(const CourseMargins& margins,
                              const AngleConstants& angles) {
  CourseSweep sweep;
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

TEST_F(CourseTest, TheMarginsHoldBesideEveryHalfAndAQuarterOfThemDoNot) {
  const CourseSweep shipped = SweepCourseHalves(kCourseMargins, angles_);
  const CourseMargins quarter_margins = {kCourseMargins.per_length / 4,
                                         kCourseMargins.radians / 4,
                                         kCourseMargins.relative / 4};
  const CourseSweep quarter = SweepCourseHalves(quarter_margins, angles_);
  EXPECT_GT(shipped.decided, 0);
  EXPECT_EQ(shipped.wrong, 0);
  EXPECT_GT(quarter.wrong, 0);
  std::printf(
      "RoundedCourseInDouble beside halves: margins/4 decide %d of "
      "the sweep wrongly, the margins %d of %d decided\n",
      quarter.wrong, shipped.wrong, shipped.decided);
}

}  // namespace
}  // namespace airdist
