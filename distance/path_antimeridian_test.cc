// A path cut at the antimeridian: where the great circle reaches it, found
// by bisection along it, for Nome to Tokyo and every crossing of the table.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "distance/course.h"
#include "distance/map_line.h"
#include "distance/path.h"
#include "testing/cities/table_city.h"
#include "testing/distance/path_fixture.h"

namespace airdist {
namespace {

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
