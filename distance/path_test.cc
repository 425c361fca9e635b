#include "distance/path.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <string>

#include "distance/course.h"
#include "distance/geodesic.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  AngleConstants angles_;
};

// The central angle in degrees between a city and a point of a path, in
// extended precision from their degrees.
double ArcTo(const CityRecord& city, const PathPoint& point) {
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
                           const CityRecord& origin,
                           const CityRecord& destination) {
  ASSERT_GE(points.size(), 2u);
  const GeoPosition from = StandardPosition(origin);
  const GeoPosition to = StandardPosition(destination);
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
    const CityRecord origin = TableCity(pair[0]);
    const CityRecord destination = TableCity(pair[1]);
    const std::vector<PathPoint> points =
        SpherePath(origin, destination, 9, angles_);
    ASSERT_EQ(points.size(), 9u);
    ExpectEndsAtTheCities(points, origin, destination);
    const float arc = ArcDegrees(ChooseCity(origin, angles_),
                                 ChooseCity(destination, angles_), angles_);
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
      SpherePath({"A", 45, 0}, {"B", 45, -90}, 3, angles_);
  EXPECT_NEAR(points[1].latitude, 54.7356, 1e-4);
  EXPECT_NEAR(points[1].longitude, 45, 1e-4);
}

TEST_F(PathTest, GeodesicPointsAreAtEqualStepsOfTheGeodesic) {
  const CityRecord origin = TableCity("NEW YORK JFK");
  const CityRecord destination = TableCity("LONDON");
  const std::vector<PathPoint> points = GeodesicPath(origin, destination, 5);
  ASSERT_EQ(points.size(), 5u);
  ExpectEndsAtTheCities(points, origin, destination);
  const GeodesicLeg leg = SolveGeodesic(origin, destination);
  EXPECT_NEAR(points.back().kilometers, leg.kilometers, 1e-9);
  const GeoPosition from = StandardPosition(origin);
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
  const CityRecord london = TableCity("LONDON");
  const CityRecord paris = TableCity("PARIS");
  for (int count : {-1, 0, 1, 2}) {
    ExpectEndsAtTheCities(SpherePath(london, paris, count, angles_), london,
                          paris);
    EXPECT_EQ(SpherePath(london, paris, count, angles_).size(), 2u);
    EXPECT_EQ(GeodesicPath(london, paris, count).size(), 2u);
  }
}

TEST_F(PathTest, AZeroLegStaysPut) {
  const CityRecord london = TableCity("LONDON");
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

TEST_F(PathTest, FromPoleToPoleAlongAMeridian) {
  const std::vector<PathPoint> points =
      SpherePath({"N", 90, 0}, {"S", -90, 0}, 7, angles_);
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_LT(points[i].latitude, points[i - 1].latitude);
    EXPECT_NEAR(points[i].latitude, 90 - 30.0 * static_cast<double>(i), 1e-3);
  }
}

std::vector<LonLat> Line(const std::vector<PathPoint>& points) {
  std::vector<LonLat> line;
  for (const PathPoint& point : points) {
    line.push_back({point.longitude, point.latitude});
  }
  return line;
}

TEST_F(PathTest, NomeToTokyoIsCutAtTheAntimeridian) {
  const CityRecord nome = TableCity("NOME");
  const CityRecord tokyo = TableCity("TOKYO");
  for (const std::vector<PathPoint>& points :
       {SpherePath(nome, tokyo, 64, angles_), GeodesicPath(nome, tokyo, 64)}) {
    const std::vector<LonLat> line = Line(points);
    const std::vector<std::vector<LonLat>> parts = SplitAtAntimeridian(line);
    ASSERT_EQ(parts.size(), 2u);
    // NOME lies at 165.4 W: westward the line reaches -180 first.
    EXPECT_EQ(parts[0].front(), line.front());
    EXPECT_EQ(parts[0].back().longitude, -180);
    EXPECT_EQ(parts[1].front().longitude, 180);
    EXPECT_EQ(parts[1].front().latitude, parts[0].back().latitude);
    EXPECT_EQ(parts[1].back(), line.back());
    EXPECT_EQ(parts[0].size() + parts[1].size(), line.size() + 2);
    for (const LonLat& p : parts[0]) EXPECT_LT(p.longitude, -165);
    for (const LonLat& p : parts[1]) EXPECT_GT(p.longitude, 139);
    // The cut lies between its neighbours.
    const LonLat& before = parts[0][parts[0].size() - 2];
    const LonLat& after = parts[1][1];
    EXPECT_GT(parts[0].back().latitude,
              std::min(before.latitude, after.latitude));
    EXPECT_LT(parts[0].back().latitude,
              std::max(before.latitude, after.latitude));
  }
}

TEST(SplitAtAntimeridianTest, Cases) {
  using Line = std::vector<LonLat>;
  const struct {
    const char* name;
    Line line;
    std::vector<Line> parts;
  } kCases[] = {
      {"no crossing",
       {{-0.1, 51.5}, {2.4, 48.8}},
       {{{-0.1, 51.5}, {2.4, 48.8}}}},
      {"east across",
       {{170, 10}, {-170, 20}},
       {{{170, 10}, {180, 15}}, {{-180, 15}, {-170, 20}}}},
      {"west across",
       {{-179, 0}, {179, 2}},
       {{{-179, 0}, {-180, 1}}, {{180, 1}, {179, 2}}}},
      {"twice",
       {{170, 0}, {-170, 0}, {170, 0}},
       {{{170, 0}, {180, 0}},
        {{-180, 0}, {-170, 0}, {-180, 0}},
        {{180, 0}, {170, 0}}}},
      {"starting on the cut",
       {{-180, 5}, {179, 5}, {178, 5}},
       {{{180, 5}, {179, 5}, {178, 5}}}},
      {"ending on the cut", {{179, 5}, {-180, 5}}, {{{179, 5}, {180, 5}}}},
      {"one point", {{10, 10}}, {{{10, 10}}}},
      {"nothing", {}, {}},
      {"only on the cut", {{180, 0}, {-180, 0}}, {{{180, 0}, {-180, 0}}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SplitAtAntimeridian(c.line), c.parts) << c.name;
  }
}

}  // namespace
}  // namespace airdist
