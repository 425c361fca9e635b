#include "map/svg_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "map/label_font.h"

namespace airdist {
namespace {

LabelRequest Request(double x, double y, const std::string& text) {
  return {x, y, TextWidth(text, 13), TextAscent(text, 13), TextDescent(13)};
}

LabelBox DotBox(double x, double y) {
  return {x - kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius};
}

// Every placed label inside the picture, meeting no other and no dot.
void ExpectApart(const std::vector<LabelRequest>& requests,
                 const std::vector<LabelPlace>& places, double width,
                 double height) {
  std::vector<LabelBox> boxes;
  for (size_t i = 0; i < places.size(); ++i) {
    if (!places[i].placed) continue;
    const LabelBox box = BoxOf(places[i], requests[i]);
    ASSERT_GE(box.left, 0) << i;
    ASSERT_GE(box.top, 0) << i;
    ASSERT_LE(box.right, width) << i;
    ASSERT_LE(box.bottom, height) << i;
    for (const LabelBox& other : boxes) ASSERT_FALSE(Meet(box, other)) << i;
    for (const LabelRequest& r : requests) {
      ASSERT_FALSE(Meet(box, DotBox(r.x, r.y))) << i;
    }
    boxes.push_back(box);
  }
}

TEST(LabelPlanner, CloseCitiesGetLabelsApartAndInside) {
  // Three dots a few pixels apart, one at the right edge, one at the top.
  const std::vector<LabelRequest> requests = {
      Request(500, 200, "TORONTO"), Request(503, 212, "CHICAGO"),
      Request(492, 206, "DETROIT"), Request(995, 100, "NEW YORK JFK"),
      Request(50, 2, "NOME")};
  LabelPlanner planner(1000, 500);
  for (const LabelRequest& r : requests) planner.BlockDot(r.x, r.y);
  std::vector<LabelPlace> places;
  for (const LabelRequest& r : requests) places.push_back(planner.Place(r));
  for (const LabelPlace& p : places) EXPECT_TRUE(p.placed);
  ExpectApart(requests, places, 1000, 500);
}

// A label sits on the side its dot's legs do not take.
TEST(LabelPlanner, SitsAwayFromTheLegs) {
  struct Case {
    std::vector<std::array<double, 2>> leg_ends;  // from the dot at 500, 250
    double dx, dy;  // the side of the label's middle wanted, its sign
  };
  for (const Case& c : {
           Case{{{700, 250}}, -1, 0},              // a leg to the east
           Case{{{300, 250}}, 1, 0},               // to the west
           Case{{{700, 250}, {300, 250}}, 0, -1},  // both: above
           Case{{{700, 250}, {300, 250}, {500, 100}}, 0, 1},  // and north
       }) {
    LabelPlanner planner(1000, 500);
    planner.BlockDot(500, 250);
    for (const auto& end : c.leg_ends)
      planner.AddLine(500, 250, end[0], end[1]);
    const LabelRequest r = Request(500, 250, "PERTH");
    const LabelPlace place = planner.Place(r);
    ASSERT_TRUE(place.placed);
    EXPECT_FALSE(place.leader);
    const LabelBox box = BoxOf(place, r);
    const double mx = (box.left + box.right) / 2 - 500;
    const double my = (box.top + box.bottom) / 2 - 250;
    if (c.dx != 0) {
      EXPECT_GT(mx * c.dx, 10) << c.leg_ends.size();
    }
    if (c.dy != 0) {
      EXPECT_GT(my * c.dy, 5) << c.leg_ends.size();
    }
  }
}

// Random crowds of up to the table's 337 places, in clusters and over the
// picture's edges: whatever is placed is apart, a leader ends on its box
// and passes no other label.
TEST(LabelPlanner, RandomCrowdsStayApart) {
  std::mt19937 random(5);
  for (int round = 0; round < 60; ++round) {
    const double width = 1000, height = 450 + 10 * (round % 30);
    const double spread = round % 2 == 0 ? 60 : 1100;
    const double cx = std::uniform_real_distribution<>(0, width)(random);
    const double cy = std::uniform_real_distribution<>(0, height)(random);
    std::normal_distribution<> around(0, spread / 3);
    std::vector<LabelRequest> requests;
    const int count = 2 + round * 6;
    for (int i = 0; i < count && i < 337; ++i) {
      requests.push_back(Request(cx + around(random), cy + around(random),
                                 std::string(1 + random() % 16, 'W')));
    }
    LabelPlanner planner(width, height);
    for (const LabelRequest& r : requests) planner.BlockDot(r.x, r.y);
    std::vector<LabelPlace> places;
    for (const LabelRequest& r : requests) places.push_back(planner.Place(r));
    ExpectApart(requests, places, width, height);
    for (size_t i = 0; i < places.size(); ++i) {
      if (!places[i].placed || !places[i].leader) continue;
      const LabelPlace& p = places[i];
      const LabelBox own = BoxOf(p, requests[i]);
      EXPECT_GE(p.leader_to_x, own.left - 1e-9);
      EXPECT_LE(p.leader_to_x, own.right + 1e-9);
      EXPECT_GE(p.leader_to_y, own.top - 1e-9);
      EXPECT_LE(p.leader_to_y, own.bottom + 1e-9);
      for (size_t j = 0; j < places.size(); ++j) {
        if (j == i || !places[j].placed) continue;
        const LabelBox other = BoxOf(places[j], requests[j]);
        for (double t = 0; t <= 1; t += 0.05) {
          const double x =
              p.leader_from_x + t * (p.leader_to_x - p.leader_from_x);
          const double y =
              p.leader_from_y + t * (p.leader_to_y - p.leader_from_y);
          EXPECT_FALSE(x > other.left + 1 && x < other.right - 1 &&
                       y > other.top + 1 && y < other.bottom - 1)
              << round << ": leader " << i << " through label " << j;
        }
      }
    }
  }
}

// A batch's crowd of places on one picture: labels in a time that grows
// with their number, not its square, each placed one inside the picture.
TEST(LabelPlanner, ACrowdIsPlacedInLinearTime) {
  std::mt19937 random(9);
  std::vector<LabelRequest> requests;
  for (int i = 0; i < 40000; ++i) {
    requests.push_back(Request(
        std::uniform_real_distribution<>(0, 1000)(random),
        std::uniform_real_distribution<>(0, 500)(random), "SAN FRANCISCO"));
  }
  const auto start = std::chrono::steady_clock::now();
  LabelPlanner planner(1000, 500);
  for (const LabelRequest& r : requests) planner.BlockDot(r.x, r.y);
  std::vector<LabelPlace> places;
  for (const LabelRequest& r : requests) places.push_back(planner.Place(r));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  EXPECT_LT(seconds, 3);
  for (size_t i = 0; i < places.size(); ++i) {
    if (!places[i].placed) continue;
    const LabelBox box = BoxOf(places[i], requests[i]);
    ASSERT_GE(box.left, 0) << i;
    ASSERT_LE(box.right, 1000) << i;
  }
}

}  // namespace
}  // namespace airdist
