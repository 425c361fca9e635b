#include "distance/path.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "distance/course.h"
#include "distance/geodesic.h"
#include "distance/map_line.h"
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

std::vector<LonLat> Line(const std::vector<PathPoint>& points) {
  std::vector<LonLat> line;
  for (const PathPoint& point : points) {
    line.push_back({point.longitude, point.latitude});
  }
  return line;
}

TEST_F(PathTest, NomeToTokyoIsCutAtTheAntimeridian) {
  const StoredPosition nome = TableCity("NOME").Stored();
  const StoredPosition tokyo = TableCity("TOKYO").Stored();
  for (const std::vector<PathPoint>& points :
       {SpherePath(nome, tokyo, 64, angles_), GeodesicPath(nome, tokyo, 64)}) {
    const std::vector<LonLat> line = Line(points);
    const std::vector<std::vector<LonLat>> parts =
        SplitAtAntimeridian(line, Model::kSphere);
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

// The position a share of the way along the great circle from `from` to
// `to`, by rotation in extended precision; longitude east positive and
// unwrapped towards `from`.
LonLat Along(const LonLat& from, const LonLat& to, long double share) {
  const long double radians = acosl(-1.0L) / 180;
  const auto unit = [&](const LonLat& p) {
    const long double lat = p.latitude * radians;
    const long double lon = p.longitude * radians;
    return std::array<long double, 3>{cosl(lat) * cosl(lon),
                                      cosl(lat) * sinl(lon), sinl(lat)};
  };
  const std::array<long double, 3> a = unit(from), b = unit(to);
  const long double arc =
      acosl(std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0L, 1.0L));
  const long double wa = sinl((1 - share) * arc) / sinl(arc);
  const long double wb = sinl(share * arc) / sinl(arc);
  const long double x = wa * a[0] + wb * b[0], y = wa * a[1] + wb * b[1],
                    z = wa * a[2] + wb * b[2];
  long double lon = atan2l(y, x) / radians;
  while (lon - from.longitude > 180) lon -= 360;
  while (lon - from.longitude < -180) lon += 360;
  return {static_cast<double>(lon),
          static_cast<double>(atan2l(z, hypotl(x, y)) / radians)};
}

// Where the great circle from `from` to `to` reaches the antimeridian, by
// bisection along it.
LonLat BisectedCrossing(const LonLat& from, const LonLat& to) {
  const double side = from.longitude < 0 ? -180 : 180;
  long double low = 0, high = 1;
  for (int i = 0; i < 100; ++i) {
    const long double middle = (low + high) / 2;
    const bool before =
        (Along(from, to, middle).longitude - side) * (side - from.longitude) <
        0;
    (before ? low : high) = middle;
  }
  return Along(from, to, (low + high) / 2);
}

// The metres between two positions on the ellipsoid.
double MetersApart(const LonLat& a, const LonLat& b) {
  double meters = 0;
  GeographicLib::Geodesic::WGS84().Inverse(a.latitude, a.longitude, b.latitude,
                                           b.longitude, meters);
  return meters;
}

TEST_F(PathTest, TheCutLiesOnTheGreatCircle) {
  // The two legs: the straight line in degrees cut them at 56.85
  // and 88.91.
  const struct {
    const char* from;
    const char* to;
    int count;
    double latitude;
  } kLegs[] = {{"NOME", "TOKYO", 2, 61.98},
               {"NORFOLK", "SINGAPORE", 64, 89.84}};
  for (const auto& leg : kLegs) {
    SCOPED_TRACE(std::string(leg.from) + " to " + leg.to);
    const std::vector<LonLat> line =
        Line(SpherePath(TableCity(leg.from).Stored(),
                        TableCity(leg.to).Stored(), leg.count, angles_));
    const std::vector<std::vector<LonLat>> parts =
        SplitAtAntimeridian(line, Model::kSphere);
    ASSERT_EQ(parts.size(), 2u);
    const LonLat cut = parts[0].back();
    EXPECT_NEAR(cut.latitude, leg.latitude, 0.005);
    const LonLat before = parts[0][parts[0].size() - 2];
    const LonLat bisected = BisectedCrossing(before, parts[1][1]);
    EXPECT_LT(MetersApart(cut, bisected), 0.001);
  }
}

TEST_F(PathTest, EveryCrossingOfTheTableIsCutOnThePath) {
  // A leg crosses when its cities lie more than 180 degrees of longitude
  // apart, for the path goes the short way round.
  const CityTable& table = FilledTable();
  const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
  int crossings = 0;
  double sphere_worst = 0, geodesic_worst = 0;
  for (int16_t i = 1; i <= kCityCount; ++i) {
    for (int16_t j = static_cast<int16_t>(i + 1); j <= kCityCount; ++j) {
      const StoredPosition a = table.Record(i).Stored(),
                           b = table.Record(j).Stored();
      const GeoPosition from = a.Position(), to = b.Position();
      if (std::fabs(from.longitude - to.longitude) <= 180) continue;
      ++crossings;
      SCOPED_TRACE(std::to_string(i) + " to " + std::to_string(j));
      const std::vector<std::vector<LonLat>> sphere = SplitAtAntimeridian(
          Line(SpherePath(a, b, 64, angles_)), Model::kSphere);
      ASSERT_EQ(sphere.size(), 2u);
      sphere_worst = std::max(
          sphere_worst,
          MetersApart(sphere[0].back(),
                      BisectedCrossing(sphere[0].end()[-2], sphere[1][1])));
      const std::vector<std::vector<LonLat>> geodesic =
          SplitAtAntimeridian(Line(GeodesicPath(a, b, 64)), Model::kWgs84);
      ASSERT_EQ(geodesic.size(), 2u);
      // The point of the city-to-city geodesic as far from the origin as
      // the cut is.
      const LonLat cut = geodesic[0].back();
      const GeographicLib::GeodesicLine leg = wgs84.InverseLine(
          from.latitude, from.longitude, to.latitude, to.longitude);
      double s = 0;
      wgs84.Inverse(from.latitude, from.longitude, cut.latitude, cut.longitude,
                    s);
      LonLat on_leg;
      leg.Position(s, on_leg.latitude, on_leg.longitude);
      geodesic_worst = std::max(geodesic_worst, MetersApart(cut, on_leg));
    }
  }
  EXPECT_GT(crossings, 1000);
  EXPECT_LT(sphere_worst, 0.001);
  EXPECT_LT(geodesic_worst, 0.001);
}

}  // namespace
}  // namespace airdist
