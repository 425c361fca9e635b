// The points along a leg on both models: on the great circle or the
// geodesic at equal steps, their counts and their steps of distance, a
// leg of nothing, pole to pole.
#include "distance/path.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <string>

#include "distance/course.h"
#include "distance/geodesic.h"
#include "testing/cities/table_city.h"
#include "testing/distance/path_fixture.h"

namespace airdist {
namespace {

// The central angle in degrees between a city and a point of a path, in
// extended precision from their degrees.
double ArcTo(const StoredPosition& city, const PathPoint& point) {
  const long double radians = acosl(-1.0L) / 180;
  const long double lat1 = city.latitude * radians;
  const long double lon1 = -city.longitude * radians;
  const long double lat2 = point.latitude * radians;
  const long double lon2 = point.longitude * radians;
  const long double x1 = cosl(lat1) * cosl(lon1), y1 = cosl(lat1) * sinl(lon1);
  const long double x2 = cosl(lat2) * cosl(lon2), y2 = cosl(lat2) * sinl(lon2);
  const long double z1 = sinl(lat1), z2 = sinl(lat2);
  const long double cross =
      hypotl(hypotl(y1 * z2 - z1 * y2, z1 * x2 - x1 * z2), x1 * y2 - y1 * x2);
  return static_cast<double>(atan2l(cross, x1 * x2 + y1 * y2 + z1 * z2) /
                             radians);
}

void ExpectEndsAtTheCities(const std::vector<PathPoint>& points,
                           const StoredPosition& origin,
                           const StoredPosition& destination) {
  ASSERT_GE(points.size(), 2u);
  const GeoPosition from = origin.Position();
  const GeoPosition to = destination.Position();
  EXPECT_EQ(points.front().latitude, from.latitude);
  EXPECT_EQ(points.front().longitude, from.longitude);
  EXPECT_EQ(points.front().kilometers, 0);
  EXPECT_EQ(points.back().latitude, to.latitude);
  EXPECT_EQ(points.back().longitude, to.longitude);
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].index, static_cast<int>(i));
    EXPECT_GE(points[i].longitude, -180);
    EXPECT_LE(points[i].longitude, 180);
  }
}

TEST_F(PathTest, SpherePointsLieOnTheGreatCircleAtEqualSteps) {
  const char* const kPairs[][2] = {
      {"LONDON", "PARIS"}, {"NOME", "TOKYO"}, {"TOKYO", "RIO DE JANEIRO"}};
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(std::string(pair[0]) + " to " + pair[1]);
    const StoredPosition origin = TableCity(pair[0]).Stored();
    const StoredPosition destination = TableCity(pair[1]).Stored();
    const std::vector<PathPoint> points =
        SpherePath(origin, destination, 9, angles_);
    ASSERT_EQ(points.size(), 9u);
    ExpectEndsAtTheCities(points, origin, destination);
    const float arc = ArcDegrees(
        CityInRadians(origin, angles_, kOriginChecks),
        CityInRadians(destination, angles_, kDestinationChecks), angles_);
    // The last distance is the dialogue's kilometres, unrounded.
    EXPECT_EQ(points.back().kilometers,
              static_cast<double>(static_cast<long double>(111.203) * arc));
    for (const PathPoint& point : points) {
      const double share = point.index / 8.0;
      EXPECT_NEAR(ArcTo(origin, point), share * arc, 1e-4) << point.index;
      EXPECT_NEAR(ArcTo(destination, point), (1 - share) * arc, 1e-4)
          << point.index;
      EXPECT_NEAR(point.kilometers, share * points.back().kilometers, 1e-9);
    }
  }
}

TEST_F(PathTest, TheSphereMidpointOfTwoPlacesOnAParallel) {
  // The great circle from 45 N 0 to 45 N 90 E peaks halfway at
  // atan(sqrt(2)) = 54.7356 N, 45 E.
  const std::vector<PathPoint> points =
      SpherePath({45, 0}, {45, -90}, 3, angles_);
  EXPECT_NEAR(points[1].latitude, 54.7356, 1e-4);
  EXPECT_NEAR(points[1].longitude, 45, 1e-4);
}

TEST_F(PathTest, GeodesicPointsAreAtEqualStepsOfTheGeodesic) {
  const StoredPosition origin = TableCity("NEW YORK JFK").Stored();
  const StoredPosition destination = TableCity("LONDON").Stored();
  const std::vector<PathPoint> points = GeodesicPath(origin, destination, 5);
  ASSERT_EQ(points.size(), 5u);
  ExpectEndsAtTheCities(points, origin, destination);
  const GeodesicLeg leg =
      SolveGeodesic(origin.Position(), destination.Position());
  EXPECT_NEAR(points.back().kilometers, leg.kilometers, 1e-9);
  const GeoPosition from = origin.Position();
  for (const PathPoint& point : points) {
    double meters = 0;
    GeographicLib::Geodesic::WGS84().Inverse(
        from.latitude, from.longitude, point.latitude, point.longitude, meters);
    EXPECT_NEAR(meters, leg.meters * point.index / 4, 1e-6) << point.index;
    EXPECT_NEAR(point.kilometers, leg.kilometers * point.index / 4, 1e-9);
  }
  // Over the Atlantic the two models' midpoints lie some kilometres apart,
  // not hundreds.
  const std::vector<PathPoint> sphere =
      SpherePath(origin, destination, 5, angles_);
  double apart = 0;
  GeographicLib::Geodesic::WGS84().Inverse(
      points[2].latitude, points[2].longitude, sphere[2].latitude,
      sphere[2].longitude, apart);
  EXPECT_LT(apart, 30000);
}

TEST_F(PathTest, CountsBelowTwoGiveTheEnds) {
  const StoredPosition london = TableCity("LONDON").Stored();
  const StoredPosition paris = TableCity("PARIS").Stored();
  for (int count : {-1, 0, 1, 2}) {
    ExpectEndsAtTheCities(SpherePath(london, paris, count, angles_), london,
                          paris);
    EXPECT_EQ(SpherePath(london, paris, count, angles_).size(), 2u);
    EXPECT_EQ(GeodesicPath(london, paris, count).size(), 2u);
  }
}

TEST_F(PathTest, AZeroLegStaysPut) {
  const StoredPosition london = TableCity("LONDON").Stored();
  for (const std::vector<PathPoint>& points :
       {SpherePath(london, london, 4, angles_),
        GeodesicPath(london, london, 4)}) {
    ASSERT_EQ(points.size(), 4u);
    for (const PathPoint& point : points) {
      EXPECT_EQ(point.latitude, 51.5);
      EXPECT_EQ(point.longitude, 0);
      EXPECT_FALSE(std::signbit(point.longitude));
      EXPECT_EQ(point.kilometers, 0);
      EXPECT_FALSE(std::isnan(point.latitude));
    }
  }
}

// A point of a path as a row (longitudes west positive, singles: within a
// metre), to measure from.
StoredPosition AsCity(const PathPoint& point) {
  return {static_cast<float>(point.latitude),
          static_cast<float>(-point.longitude)};
}

// Every gap between neighbours is the step but the last, which is the
// rest of the leg, more than nothing and at most a step; the distances
// along are the steps'.
TEST_F(PathTest, StepsOfDistanceOnBothModels) {
  struct StepCase {
    const char* origin;
    const char* destination;
    double step;
    size_t points;
  };
  const StepCase kCases[] = {
      {"LONDON", "PARIS", 50, 8},           // 339.7 km: 0, 50, ... 300, end
      {"NOME", "TOKYO", 1000, 6},           // 4,808 km, across 180
      {"TOKYO", "RIO DE JANEIRO", 2500, 9}  // 18,558 km
  };
  for (const StepCase& c : kCases) {
    const StoredPosition origin = TableCity(c.origin).Stored();
    const StoredPosition destination = TableCity(c.destination).Stored();
    for (const Model model : {Model::kSphere, Model::kWgs84}) {
      SCOPED_TRACE(std::string(c.origin) + " to " + c.destination +
                   (model == Model::kSphere ? " on the sphere" : " on wgs84"));
      const std::vector<PathPoint> points =
          model == Model::kSphere
              ? SpherePathEvery(origin, destination, c.step, angles_)
              : GeodesicPathEvery(origin, destination, c.step);
      ASSERT_EQ(points.size(), c.points);
      ExpectEndsAtTheCities(points, origin, destination);
      const double leg =
          model == Model::kSphere
              ? SpherePath(origin, destination, 2, angles_).back().kilometers
              : SolveGeodesic(origin.Position(), destination.Position())
                    .kilometers;
      EXPECT_EQ(points.back().kilometers, leg);
      for (size_t i = 1; i < points.size(); ++i) {
        double gap = 0;
        if (model == Model::kSphere) {
          gap = 111.203 * ArcTo(AsCity(points[i - 1]), points[i]);
        } else {
          GeographicLib::Geodesic::WGS84().Inverse(
              points[i - 1].latitude, points[i - 1].longitude,
              points[i].latitude, points[i].longitude, gap);
          gap /= 1000;
        }
        const double expected =
            i + 1 < points.size()
                ? c.step
                : leg - c.step * static_cast<double>(points.size() - 2);
        EXPECT_NEAR(gap, expected, model == Model::kSphere ? 0.02 : 1e-6) << i;
        EXPECT_GT(expected, 0);
        EXPECT_LE(expected, c.step);
        if (i + 1 < points.size()) {
          EXPECT_EQ(points[i].kilometers, c.step * static_cast<double>(i));
        }
      }
    }
  }
}

TEST_F(PathTest, AStepOfTheLegOrMoreGivesTheEnds) {
  const StoredPosition london = TableCity("LONDON").Stored();
  const StoredPosition paris = TableCity("PARIS").Stored();
  const double sphere_leg =
      SpherePath(london, paris, 2, angles_).back().kilometers;
  const double wgs84_leg =
      SolveGeodesic(london.Position(), paris.Position()).kilometers;
  for (const double step : {sphere_leg, 345.0, 1e9}) {
    EXPECT_EQ(SpherePathEvery(london, paris, step, angles_).size(), 2u);
    ExpectEndsAtTheCities(SpherePathEvery(london, paris, step, angles_), london,
                          paris);
  }
  for (const double step : {wgs84_leg, 345.0, 1e9}) {
    EXPECT_EQ(GeodesicPathEvery(london, paris, step).size(), 2u);
  }
  // A leg cut into exact quarters has no extra point a hair before its
  // end, however the multiples round.
  EXPECT_EQ(SpherePathEvery(london, paris, sphere_leg / 4, angles_).size(), 5u);
  EXPECT_EQ(GeodesicPathEvery(london, paris, wgs84_leg / 4).size(), 5u);
  EXPECT_EQ(SpherePathEvery(london, paris, sphere_leg / 3, angles_).size(), 4u);
  // A leg of nothing is its two ends.
  EXPECT_EQ(SpherePathEvery(london, london, 10, angles_).size(), 2u);
  EXPECT_EQ(GeodesicPathEvery(london, london, 10).size(), 2u);
}

TEST_F(PathTest, FromPoleToPoleAlongAMeridian) {
  const std::vector<PathPoint> points =
      SpherePath({90, 0}, {-90, 0}, 7, angles_);
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_LT(points[i].latitude, points[i - 1].latitude);
    EXPECT_NEAR(points[i].latitude, 90 - 30.0 * static_cast<double>(i), 1e-3);
  }
}

}  // namespace
}  // namespace airdist
