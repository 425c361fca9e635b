#include "distance/map_line.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <vector>

namespace airdist {
namespace {

using Line = std::vector<LonLat>;

// The metres between two positions on the ellipsoid.
double MetersApart(const LonLat& a, const LonLat& b) {
  double meters = 0;
  GeographicLib::Geodesic::WGS84().Inverse(a.latitude, a.longitude, b.latitude,
                                           b.longitude, meters);
  return meters;
}

TEST(MapLinePartsTest, Cases) {
  const struct {
    const char* name;
    Line line;
    std::vector<Line> parts;
  } kCases[] = {
      {"nothing", {}, {}},
      {"one point at a pole", {{5, 90}}, {{{5, 90}}}},
      {"off the poles and the antimeridian",
       {{-0.1, 51.5}, {2.4, 48.8}},
       {{{-0.1, 51.5}, {2.4, 48.8}}}},
      {"from a pole",
       {{0, 90}, {180, 87}, {180, 84}},
       {{{180, 90}, {180, 87}, {180, 84}}}},
      {"to a pole",
       {{10, 80}, {10, 85}, {0, 90}},
       {{{10, 80}, {10, 85}, {10, 90}}}},
      {"pole to pole",
       {{0, 90}, {180, 0}, {0, -90}},
       {{{180, 90}, {180, 0}, {180, -90}}}},
      {"through a pole",
       {{10, 85}, {0, 90}, {-170, 85}},
       {{{10, 85}, {10, 90}}, {{-170, 90}, {-170, 85}}}},
      {"through a pole twice",
       {{10, 85}, {0, 90}, {0, 90}, {-170, 85}},
       {{{10, 85}, {10, 90}}, {{-170, 90}, {-170, 85}}}},
      {"over the north pole",
       {{10, 89}, {-170, 89.5}},
       {{{10, 89}, {10, 90}}, {{-170, 90}, {-170, 89.5}}}},
      {"over the south pole",
       {{-100, -89}, {80, -88}},
       {{{-100, -89}, {-100, -90}}, {{80, -90}, {80, -88}}}},
      {"over the pole, to the singles' rounding",
       {{0, 88.6}, {179.99998, 89.96}},
       {{{0, 88.6}, {0, 90}}, {{179.99998, 90}, {179.99998, 89.96}}}},
      {"near the pole, round it",
       {{0, 89.9}, {170, 89.9}},
       {{{0, 89.9}, {170, 89.9}}}},
      {"between antipodes",
       {{0, 0}, {180, 0}},
       {{{0, 0}, {0, 90}}, {{180, 90}, {180, 0}}}},
      {"nearly antipodes, along the equator",
       {{0, 0}, {179.9995, 0}},
       {{{0, 0}, {179.9995, 0}}}},
      {"all at a pole",
       {{0, -90}, {-180, -90}, {37, -90}},
       {{{0, -90}, {0, -90}, {0, -90}}}},
      {"nowhere, on the antimeridian",
       {{-180, 0}, {180, 0}},
       {{{-180, 0}, {-180, 0}}}},
      {"along the antimeridian",
       {{180, 10}, {-180, 15}, {180, 20}},
       {{{180, 10}, {180, 15}, {180, 20}}}},
      {"along the antimeridian, off it to the west",
       {{180, 10}, {-179.99995, 12.5}, {180, 15}},
       {{{-180, 10}, {-179.99995, 12.5}, {-180, 15}}}},
      {"from a pole down the antimeridian",
       {{0, 90}, {-180, 80}, {180, 70}},
       {{{-180, 90}, {-180, 80}, {-180, 70}}}},
      {"across the antimeridian",
       {{170, 0}, {-170, 0}},
       {{{170, 0}, {180, 0}}, {{-180, 0}, {-170, 0}}}},
      {"across it at a point",
       {{179, 0}, {-180, 0}, {-179, 0}},
       {{{179, 0}, {180, 0}}, {{-180, 0}, {-179, 0}}}},
  };
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    for (const auto& c : kCases) {
      EXPECT_EQ(MapLineParts(c.line, model), c.parts)
          << c.name << " on " << ModelName(model);
    }
  }
}

TEST(SplitAtAntimeridianTest, Cases) {
  const struct {
    const char* name;
    Line line;
    std::vector<Line> parts;
  } kCases[] = {
      {"no crossing",
       {{-0.1, 51.5}, {2.4, 48.8}},
       {{{-0.1, 51.5}, {2.4, 48.8}}}},
      {"along the equator",
       {{170, 0}, {-170, 0}},
       {{{170, 0}, {180, 0}}, {{-180, 0}, {-170, 0}}}},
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
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    for (const auto& c : kCases) {
      EXPECT_EQ(SplitAtAntimeridian(c.line, model), c.parts)
          << c.name << " on " << ModelName(model);
    }
  }
}

TEST(SplitAtAntimeridianTest, TheCutFollowsTheModel) {
  // From 45 N 135 E to 45 N 135 W the great circle peaks at the
  // antimeridian at atan(sqrt(2)); west across in the south, the mirror.
  for (const double north : {1.0, -1.0}) {
    const LonLat east{135, 45 * north}, west{-135, 45 * north};
    const std::vector<LonLat> line = north > 0
                                         ? std::vector<LonLat>{east, west}
                                         : std::vector<LonLat>{west, east};
    const auto sphere = SplitAtAntimeridian(line, Model::kSphere);
    ASSERT_EQ(sphere.size(), 2u);
    EXPECT_NEAR(sphere[0].back().latitude, 54.7356103172 * north, 1e-9);
    EXPECT_EQ(sphere[0].back().longitude, north > 0 ? 180 : -180);
    EXPECT_EQ(sphere[1].front().latitude, sphere[0].back().latitude);
    // The geodesic's cut lies on it: the two halves add up to the whole.
    const auto geodesic = SplitAtAntimeridian(line, Model::kWgs84);
    ASSERT_EQ(geodesic.size(), 2u);
    const LonLat cut = geodesic[0].back();
    EXPECT_NEAR(MetersApart(east, cut) + MetersApart(cut, west),
                MetersApart(east, west), 1e-6);
    // Off the straight line in degrees (45) and off the sphere's circle.
    EXPECT_GT(std::fabs(cut.latitude), 45.1);
    EXPECT_GT(std::fabs(cut.latitude - sphere[0].back().latitude), 0.01);
  }
}

// A rhumb line goes over no pole: a step between opposite meridians near
// one runs along the parallel, which the great circle's cut at the pole
// would break; a parallel across the antimeridian is cut on itself.
TEST(MapLinePartsTest, ARhumbLineGoesOverNoPole) {
  const Line over{{10, 89}, {-170, 89.5}};
  EXPECT_EQ(MapLineParts(over, Model::kSphere).size(), 2u);
  const auto rhumb = MapLineParts(over, Model::kSphere, LineKind::kRhumb);
  ASSERT_EQ(rhumb.size(), 1u);
  EXPECT_EQ(rhumb[0], over);
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    const auto parallel =
        MapLineParts({{170, 60}, {-170, 60}}, model, LineKind::kRhumb);
    ASSERT_EQ(parallel.size(), 2u);
    EXPECT_EQ(parallel[0].back(), (LonLat{180, 60}));
    EXPECT_EQ(parallel[1].front(), (LonLat{-180, 60}));
  }
}

}  // namespace
}  // namespace airdist
