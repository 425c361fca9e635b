#include "map/coastline.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace airdist {
namespace {

// Both scales unpack into closed rings within the stated longitudes, one
// of them Antarctica's along the south pole, with the counts the script
// reports (5,126 and 60,635 points).
TEST(Land, ClosedRingsWithinTheirLongitudes) {
  struct Case {
    LandScale scale;
    size_t points;
  };
  for (const Case& c :
       {Case{LandScale::k110m, 5126}, Case{LandScale::k50m, 60635}}) {
    const Coastline& land = Land(c.scale);
    EXPECT_EQ(land.points.size(), 2 * c.points);
    ASSERT_FALSE(land.ring_ends.empty());
    EXPECT_EQ(land.ring_ends.back(), c.points);
    size_t begin = 0;
    double south = 90;
    for (const uint32_t end : land.ring_ends) {
      ASSERT_GE(end, begin + 4);
      EXPECT_EQ(land.points[2 * begin], land.points[2 * (end - 1)]);
      EXPECT_EQ(land.points[2 * begin + 1], land.points[2 * (end - 1) + 1]);
      for (size_t i = begin; i < end; ++i) {
        const double lon = land.points[2 * i] * land.scale_x + land.translate_x;
        const double lat =
            land.points[2 * i + 1] * land.scale_y + land.translate_y;
        ASSERT_GE(lon, -180.0001);
        ASSERT_LE(lon, 360.0001);
        ASSERT_GE(lat, -90.01);
        ASSERT_LE(lat, 90.01);
        south = std::min(south, lat);
      }
      begin = end;
    }
    EXPECT_LT(south, -89.99);
    // The same object each time: unpacked once.
    EXPECT_EQ(&Land(c.scale), &land);
  }
}

}  // namespace
}  // namespace airdist
