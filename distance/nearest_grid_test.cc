#include "distance/nearest_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "distance/model.h"
#include "distance/sphere.h"
#include "testing/support/margin_sweep.h"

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

// Points within 0.06 degree of a query, where the singles' cosine is at
// its coarsest: every point under 0.014 degree rounds to an arc of 0, a
// tie the lowest index wins whatever its true distance, so the model's
// nearest may be 0.01 degree farther than the true one. Each query asks
// for the one nearest with `margin`; a case is decided where the grid
// left a point out, wrong where it left out the model's nearest.
// With `least` the cases are the points NearestGrid::LeastKilometers
// rules out against the model's nearest, wrong where it is no farther.
MarginSweep SweepSphereMargin(double margin, bool least = false) {
  const AngleConstants angles = ComputeAngleConstants();
  std::mt19937_64 random(2027);
  std::uniform_real_distribution<double> unit(0, 1);
  constexpr double kDegree = M_PI / 180;
  MarginSweep sweep;
  for (int query = 0; query < 3000; ++query) {
    const StoredPosition from{static_cast<float>(unit(random) * 120 - 60),
                              static_cast<float>(unit(random) * 360 - 180)};
    std::vector<GridPoint> points;
    for (int i = 0; i < 20; ++i) {
      // Along a random course from the query, by the sphere's direct.
      const double arc = (0.001 + 0.059 * unit(random)) * kDegree;
      const double course = unit(random) * 2 * M_PI;
      const double lat1 = from.latitude * kDegree;
      const double lat2 =
          std::asin(std::sin(lat1) * std::cos(arc) +
                    std::cos(lat1) * std::sin(arc) * std::cos(course));
      const double lon2 =
          from.longitude * kDegree +
          std::atan2(std::sin(course) * std::sin(arc) * std::cos(lat1),
                     std::cos(arc) - std::sin(lat1) * std::sin(lat2));
      points.push_back({{static_cast<float>(lat2 / kDegree),
                         static_cast<float>(lon2 / kDegree)},
                        0});
    }
    const auto kilometers = [&](const GridPoint& point) {
      const StoredPosition to{static_cast<float>(point.position.latitude),
                              static_cast<float>(point.position.longitude)};
      return MeasureLeg(Model::kSphere, from, to, angles).kilometers;
    };
    uint32_t nearest = 0;
    for (uint32_t i = 1; i < points.size(); ++i) {
      if (kilometers(points[i]) < kilometers(points[nearest])) nearest = i;
    }
    if (least) {
      const long double nearest_km = kilometers(points[nearest]);
      const GeoPosition at{from.latitude, from.longitude};
      const double cos_lat = std::cos(at.latitude * kDegree);
      for (const GridPoint& point : points) {
        // The squared chord between the unit vectors, as the grid has it.
        const double lat2 = point.position.latitude * kDegree;
        const double dlon = (point.position.longitude - at.longitude) * kDegree;
        const double lat1 = at.latitude * kDegree;
        const double dx = std::cos(lat2) * std::cos(dlon) - cos_lat;
        const double dy = std::cos(lat2) * std::sin(dlon);
        const double dz = std::sin(lat2) - std::sin(lat1);
        const double chord2 = dx * dx + dy * dy + dz * dz;
        if (NearestGrid::LeastKilometers(Model::kSphere, chord2, margin) >
            nearest_km) {
          ++sweep.decided;
          if (kilometers(point) <= nearest_km) ++sweep.wrong;
        }
      }
      continue;
    }
    const NearestGrid grid(points);
    const Indices found = grid.Candidates({from.latitude, from.longitude}, 1,
                                          Model::kSphere, 1, -1, margin);
    if (found.size() == points.size()) continue;
    ++sweep.decided;
    if (std::find(found.begin(), found.end(), nearest) == found.end()) {
      ++sweep.wrong;
    }
  }
  return sweep;
}

TEST(NearestGridTest, SphereMarginHoldsTheModelsNearestAndAQuarterDoesNot) {
  ExpectTheMarginHoldsAndAQuarterFails(
      "nearest grid's sphere margin",
      SweepSphereMargin(kNearestSphereMarginDegrees),
      SweepSphereMargin(kNearestSphereMarginDegrees / 4));
  ExpectTheMarginHoldsAndAQuarterFails(
      "least kilometres by the sphere margin",
      SweepSphereMargin(kNearestSphereMarginDegrees, true),
      SweepSphereMargin(kNearestSphereMarginDegrees / 4, true));
}

// Among many points (cells a few degrees wide), every one of the nearest by
// the chord is found wherever the query is: the cap's width in longitude
// cut by a tenth loses one.
TEST(NearestGridTest, HoldsTheNearestByChordAmongManyPoints) {
  std::mt19937_64 random(24);
  std::uniform_real_distribution<double> unit(-1, 1);
  const auto any_position = [&] {
    const double z = unit(random);
    return GeoPosition{std::asin(z) * 180 / M_PI, 180 * unit(random)};
  };
  std::vector<GridPoint> points(20000);
  for (GridPoint& point : points) point = {any_position(), 0};
  const NearestGrid grid(points);
  const auto vector = [](GeoPosition at) {
    const double p = at.latitude * M_PI / 180, l = at.longitude * M_PI / 180;
    return std::array<double, 3>{std::cos(p) * std::cos(l),
                                 std::cos(p) * std::sin(l), std::sin(p)};
  };
  std::vector<std::array<double, 3>> vectors;
  for (const GridPoint& point : points)
    vectors.push_back(vector(point.position));
  for (int query = 0; query < 3000; ++query) {
    const GeoPosition from = any_position();
    const auto q = vector(from);
    std::vector<std::pair<double, uint32_t>> by_chord;
    for (uint32_t i = 0; i < vectors.size(); ++i) {
      double chord2 = 0;
      for (int k = 0; k < 3; ++k) {
        chord2 += (vectors[i][k] - q[k]) * (vectors[i][k] - q[k]);
      }
      by_chord.push_back({chord2, i});
    }
    std::sort(by_chord.begin(), by_chord.end());
    const size_t count = query % 3 == 0 ? 1 : query % 3 == 1 ? 5 : 40;
    // The sphere with no margin for its arithmetic: the bounds as tight as
    // the geometry allows, so a row's width cut short loses a point.
    for (const double margin : {0.0, kNearestSphereMarginDegrees}) {
      const Indices found =
          grid.Candidates(from, count, Model::kSphere, 0xff, -1, margin);
      for (size_t n = 0; n < count; ++n) {
        // Not a tie at the last place, which either may hold.
        if (n + 1 < by_chord.size() &&
            by_chord[n].first > by_chord[count - 1].first * (1 - 1e-9)) {
          continue;
        }
        ASSERT_TRUE(
            std::binary_search(found.begin(), found.end(), by_chord[n].second))
            << from.latitude << "," << from.longitude << " lacks "
            << by_chord[n].second << " among " << count;
      }
    }
  }
}

}  // namespace
}  // namespace airdist
