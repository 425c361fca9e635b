#include "map/svg_map.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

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

// PlaceLabels as its contract puts it, every box met against every other.
std::vector<LabelPlace> EveryBoxMet(const std::vector<LabelRequest>& requests,
                                    double width, double height, double font) {
  std::vector<LabelBox> taken;
  for (const LabelRequest& r : requests) {
    taken.push_back({r.x - 4, r.y - 4, r.x + 4, r.y + 4});
  }
  std::vector<LabelPlace> places;
  for (const LabelRequest& r : requests) {
    const double g = 7, d = 5, rise = 0.35 * font, cap = 0.8 * font;
    const LabelPlace candidates[] = {
        {r.x + g, r.y + rise, LabelPlace::kStart},
        {r.x - g, r.y + rise, LabelPlace::kEnd},
        {r.x, r.y - g, LabelPlace::kMiddle},
        {r.x, r.y + g + cap, LabelPlace::kMiddle},
        {r.x + d, r.y - d, LabelPlace::kStart},
        {r.x + d, r.y + d + cap, LabelPlace::kStart},
        {r.x - d, r.y - d, LabelPlace::kEnd},
        {r.x - d, r.y + d + cap, LabelPlace::kEnd},
    };
    LabelPlace best;
    int best_score = -1;
    for (LabelPlace place : candidates) {
      const LabelBox box = BoxOf(place, r.characters, font);
      double dx = 0, dy = 0;
      if (box.right > width) dx = width - box.right;
      if (box.left + dx < 0) dx = -box.left;
      if (box.bottom > height) dy = height - box.bottom;
      if (box.top + dy < 0) dy = -box.top;
      place.x += dx;
      place.y += dy;
      const LabelBox moved = BoxOf(place, r.characters, font);
      int score = (dx != 0 || dy != 0) ? 1 : 0;
      for (const LabelBox& other : taken) score += Meet(moved, other) ? 10 : 0;
      if (best_score < 0 || score < best_score) {
        best = place;
        best_score = score;
      }
      if (score == 0) break;
    }
    places.push_back(best);
    taken.push_back(BoxOf(best, r.characters, font));
  }
  return places;
}

// The grid that finds a box's neighbours changes no place: crowds of up to
// the table's 337 places, in clusters and over the picture's edges.
TEST(PlaceLabels, PlacesAsIfEveryBoxWereMet) {
  std::mt19937 random(5);
  for (int round = 0; round < 40; ++round) {
    const double width = 1000, height = 450 + 10 * (round % 30);
    const double spread = round % 2 == 0 ? 60 : 1100;
    const double cx = std::uniform_real_distribution<>(0, width)(random);
    const double cy = std::uniform_real_distribution<>(0, height)(random);
    std::normal_distribution<> around(0, spread / 3);
    std::vector<LabelRequest> requests;
    const int count = 20 + round * 8;
    for (int i = 0; i < count && i < 337; ++i) {
      requests.push_back({cx + around(random), cy + around(random),
                          static_cast<size_t>(4 + random() % 14)});
    }
    const std::vector<LabelPlace> got =
        PlaceLabels(requests, width, height, 13);
    const std::vector<LabelPlace> want =
        EveryBoxMet(requests, width, height, 13);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(got[i].x, want[i].x) << round << " " << i;
      ASSERT_EQ(got[i].y, want[i].y) << round << " " << i;
      ASSERT_EQ(got[i].anchor, want[i].anchor) << round << " " << i;
    }
  }
}

// A batch's crowd of places on one picture: labels in a time that grows
// with their number, not its square (meeting every box took some 100 s
// for these), each still inside the picture.
TEST(PlaceLabels, ACrowdIsPlacedInLinearTime) {
  std::mt19937 random(9);
  std::vector<LabelRequest> requests;
  for (int i = 0; i < 40000; ++i) {
    requests.push_back({std::uniform_real_distribution<>(0, 1000)(random),
                        std::uniform_real_distribution<>(0, 500)(random), 17});
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<LabelPlace> places = PlaceLabels(requests, 1000, 500, 13);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  EXPECT_LT(seconds, 3);
  ASSERT_EQ(places.size(), requests.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const LabelBox box = BoxOf(places[i], 17, 13);
    // Moved inside, to the rounding of the move.
    ASSERT_GE(box.left, -1e-9) << i;
    ASSERT_LE(box.right, 1000 + 1e-9) << i;
    ASSERT_GE(box.top, -1e-9) << i;
    ASSERT_LE(box.bottom, 500 + 1e-9) << i;
  }
}

}  // namespace
}  // namespace airdist
