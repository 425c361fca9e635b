#include "cli/svg_map.h"

#include <gtest/gtest.h>

#include <cmath>

namespace airdist {
namespace {

bool Meet(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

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

TEST(FitFrame, ASmallRouteGetsAtLeastThirtyDegrees) {
  const MapFrame frame = FitFrame({{-0.1, 51.5}, {2.3, 48.8}});
  EXPECT_GE(frame.east - frame.west, 30);
  EXPECT_GE(frame.north - frame.south, 0.45 * 30 - 1e-9);
  EXPECT_LT(frame.west, -0.1);
  EXPECT_GT(frame.east, 2.3);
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

TEST(PlaceLabels, CloseCitiesGetLabelsApartAndInside) {
  // Three dots a few pixels apart, one at the right edge, one at the top.
  const std::vector<LabelRequest> requests = {
      {500, 200, 8}, {503, 203, 10}, {498, 206, 6}, {995, 100, 12}, {50, 2, 5}};
  const std::vector<LabelPlace> places = PlaceLabels(requests, 1000, 500, 13);
  ASSERT_EQ(places.size(), requests.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const LabelBox box = BoxOf(places[i], requests[i].characters, 13);
    EXPECT_GE(box.left, 0) << i;
    EXPECT_GE(box.top, 0) << i;
    EXPECT_LE(box.right, 1000) << i;
    EXPECT_LE(box.bottom, 500) << i;
    for (size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Meet(box, BoxOf(places[j], requests[j].characters, 13)))
          << i << " meets " << j;
    }
  }
}

}  // namespace
}  // namespace airdist
