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
  RadianPosition Place(float latitude, float longitude) const {
    return CityInRadians({latitude, longitude}, angles_, kOriginChecks);
  }

  Courses Between(const char* origin, const char* destination) const {
    return SphereCourses(
        CityInRadians(TableCity(origin).Stored(), angles_, kOriginChecks),
        CityInRadians(TableCity(destination).Stored(), angles_,
                      kDestinationChecks),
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
    const GeodesicLeg ellipsoid = SolveGeodesic(TableCity(pair[0]).Position(),
                                                TableCity(pair[1]).Position());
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
  const GeodesicLeg ellipsoid = SolveGeodesic(
      CityRecord{"N", 90, 10}.Position(), CityRecord{"P", 40, 20}.Position());
  EXPECT_NEAR(Turn(courses.initial_course, ellipsoid.initial_course), 0, 0.01);
  EXPECT_NEAR(Turn(courses.final_course, ellipsoid.final_course), 0, 0.01);
}

}  // namespace
}  // namespace airdist
