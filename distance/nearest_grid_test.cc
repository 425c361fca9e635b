#include "distance/nearest_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace airdist {
namespace {

using Indices = std::vector<uint32_t>;

// Four points around the antimeridian and the poles: a grid of so few has
// two cells, so every answer crosses a cell's edge.
const GridPoint kPoints[] = {
    {{0, 179.9}, 0}, {{0, -179.9}, 1}, {{90, 0}, 0},
    {{-90, 45}, 1},  {{0, 0}, 0},      {{89.9, 180}, 1},
};

TEST(NearestGridTest, HoldsTheNearestAcrossTheAntimeridianAndThePoles) {
  const NearestGrid grid(kPoints);
  struct Case {
    GeoPosition from;
    size_t count;
    Indices must_hold;
  };
  const Case cases[] = {
      {{0, 180}, 2, {0, 1}},  {{0, -180}, 2, {0, 1}},
      {{90, 123}, 2, {2, 5}}, {{-90, -180}, 1, {3}},
      {{1, 0.5}, 1, {4}},     {{0, 540}, 2, {0, 1}},  // wrapped
  };
  for (const Case& c : cases) {
    for (const Model model : {Model::kSphere, Model::kWgs84}) {
      const Indices found = grid.Candidates(c.from, c.count, model, 0xff);
      for (const uint32_t must : c.must_hold) {
        EXPECT_NE(std::find(found.begin(), found.end(), must), found.end())
            << c.from.latitude << "," << c.from.longitude << " lacks " << must;
      }
    }
  }
}

TEST(NearestGridTest, GroupsExclusionAndCountsBeyondTheSize) {
  const NearestGrid grid(kPoints);
  EXPECT_EQ(grid.Candidates({0, 0}, 10, Model::kSphere, 0xff),
            (Indices{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grid.Candidates({0, 0}, 10, Model::kSphere, 0b10),
            (Indices{1, 3, 5}));
  EXPECT_EQ(grid.Candidates({0, 0}, 10, Model::kSphere, 0b01, 4),
            (Indices{0, 2}));
  EXPECT_EQ(grid.Candidates({0, 0}, 0, Model::kSphere, 0xff), Indices{});
  EXPECT_EQ(grid.Candidates({0, 0}, 3, Model::kSphere, 0), Indices{});
  EXPECT_EQ(NearestGrid({}).Candidates({0, 0}, 3, Model::kSphere, 0xff),
            Indices{});
}

// Far from the rest, the one nearest comes alone: the bounds prune.
TEST(NearestGridTest, PrunesWhatCannotBeNearest) {
  std::vector<GridPoint> points;
  for (int latitude = -80; latitude <= 80; latitude += 10) {
    for (int longitude = -170; longitude <= 180; longitude += 10) {
      points.push_back({{double(latitude), double(longitude)}, 0});
    }
  }
  const NearestGrid grid(points);
  const Indices found = grid.Candidates({40.01, 20.01}, 1, Model::kSphere, 1);
  ASSERT_FALSE(found.empty());
  EXPECT_LE(found.size(), 4u);
  EXPECT_EQ(points[found.front()].position.latitude, 40);
}

}  // namespace
}  // namespace airdist
