#include "map/svg_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace airdist {
namespace {

TEST(FitFrame, CentresOverTheAntimeridianAndHoldsEveryPoint) {
  // Nome to Tokyo: the short way is over the Bering Sea.
  const std::vector<LonLat> points = {
      {-165.4, 64.5}, {180, 60}, {160, 50}, {139.8, 35.7}};
  const MapFrame frame = FitFrame(points);
  EXPECT_GT(std::abs(frame.central), 160);
  EXPECT_LT(frame.east - frame.west, 120);
  for (const LonLat& p : points) {
    const double x = frame.MapX(p.longitude);
    EXPECT_GT(x, frame.west);
    EXPECT_LT(x, frame.east);
    EXPECT_GT(p.latitude, frame.south);
    EXPECT_LT(p.latitude, frame.north);
  }
  EXPECT_NEAR(frame.width / (frame.east - frame.west),
              frame.height / (frame.north - frame.south), 1e-9);
}

TEST(FitFrame, TheWholeWorldForARouteAroundIt) {
  const MapFrame frame = FitFrame({{0, 51}, {90, 10}, {180, -30}, {-90, 40}});
  EXPECT_EQ(frame.east - frame.west, 360);
  EXPECT_EQ(frame.north - frame.south, 180);
  EXPECT_EQ(frame.width, 1000);
  EXPECT_EQ(frame.height, 500);
}

// A short route fills the picture, a margin round it: London to Paris a
// few degrees wide, New York's two airports (17 km) a degree.
TEST(FitFrame, ASmallRouteIsFittedDownToADegree) {
  struct Case {
    std::vector<LonLat> points;
    double least, most;  // the window's width, degrees
  };
  for (const Case& c : {Case{{{-0.1, 51.5}, {2.3, 48.8}}, 3, 8},
                        Case{{{-73.78, 40.64}, {-73.87, 40.78}}, 1, 1.01},
                        Case{{{10, 10}, {10, 10}}, 1, 1.01}}) {
    const MapFrame frame = FitFrame(c.points);
    EXPECT_GE(frame.east - frame.west, c.least);
    EXPECT_LE(frame.east - frame.west, c.most);
    EXPECT_GE(frame.height, 450);
    EXPECT_LE(frame.height, 750);
    for (const LonLat& p : c.points) {
      // Some 10 % of the picture clear on every side.
      EXPECT_GT(frame.PixelX(frame.MapX(p.longitude)), 0.1 * frame.width);
      EXPECT_LT(frame.PixelX(frame.MapX(p.longitude)), 0.9 * frame.width);
      EXPECT_GT(frame.PixelY(p.latitude), 0.1 * frame.height);
      EXPECT_LT(frame.PixelY(p.latitude), 0.9 * frame.height);
    }
  }
}

TEST(MapParts, CutsAtTheMapsEdgeNotAtTheAntimeridian) {
  // Centred on 150 E, the edge is at 30 W; a line over 180 stays whole.
  const std::vector<std::vector<LonLat>> over_180 =
      MapParts({{170, 10}, {-170, 12}}, Model::kSphere, 150);
  ASSERT_EQ(over_180.size(), 1u);
  EXPECT_DOUBLE_EQ(over_180[0][1].longitude, 190);
  const std::vector<std::vector<LonLat>> over_edge =
      MapParts({{-20, 10}, {-40, 12}}, Model::kSphere, 150);
  ASSERT_EQ(over_edge.size(), 2u);
  EXPECT_DOUBLE_EQ(over_edge[0].back().longitude, -30);
  EXPECT_DOUBLE_EQ(over_edge[1].front().longitude, 330);
  EXPECT_DOUBLE_EQ(over_edge[0].back().latitude, over_edge[1].front().latitude);
}

}  // namespace
}  // namespace airdist
