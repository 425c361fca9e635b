#include "map/svg_land.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace airdist {
namespace {

// The value of `attribute` in the first element of `svg` that has it.
std::string Attribute(const std::string& svg, const std::string& attribute) {
  const size_t start = svg.find(" " + attribute + "=\"");
  if (start == std::string::npos) return "(none)";
  const size_t begin = start + attribute.size() + 3;
  return svg.substr(begin, svg.find('"', begin) - begin);
}

struct Extent {
  double west = 1e9, east = -1e9, south = 1e9, north = -1e9;
  int rings = 0;
};

// The reach of a land path of whole units, "M x y l dx dy ... z".
Extent Reach(const std::string& d, double unit) {
  Extent e;
  long x = 0, y = 0;
  const char* p = d.c_str();
  while (*p != '\0') {
    const char command = *p++;
    if (command == 'z') continue;
    char* end = nullptr;
    const long a = std::strtol(p, &end, 10);
    const long b = std::strtol(end, &end, 10);
    p = end;
    if (command == 'M') {
      x = a, y = b;
      ++e.rings;
    } else {
      x += a, y += b;
    }
    e.west = std::min(e.west, static_cast<double>(x) * unit);
    e.east = std::max(e.east, static_cast<double>(x) * unit);
    e.south = std::min(e.south, static_cast<double>(-y) * unit);
    e.north = std::max(e.north, static_cast<double>(-y) * unit);
  }
  return e;
}

TEST(LandFor, FiftyMetresUnderNinetyDegrees) {
  EXPECT_EQ(LandFor(0.5), LandScale::k50m);
  EXPECT_EQ(LandFor(89.9), LandScale::k50m);
  EXPECT_EQ(LandFor(90), LandScale::k110m);
  EXPECT_EQ(LandFor(360), LandScale::k110m);
}

// Each window's land is clipped to it and a margin, at its scale's units,
// and covers it where the land reaches: the world drawn again a turn east
// and west, London's corner of Europe, and the land over the antimeridian.
TEST(WriteLand, ClippedToTheWindowAtItsScale) {
  struct Case {
    double west, east, south, north;
    const char* scale;
    double unit;
  };
  for (const Case& c : {Case{-180, 180, -90, 90, "0.01", 0.01},
                        Case{30, 390, -90, 90, "0.01", 0.01},
                        Case{-2, 4, 48, 52, "0.001", 0.001},
                        Case{170, 200, 50, 70, "0.001", 0.001}}) {
    MapFrame frame;
    frame.central = (c.west + c.east) / 2;
    frame.west = c.west;
    frame.east = c.east;
    frame.south = c.south;
    frame.north = c.north;
    Text out;
    WriteLand(frame, out);
    EXPECT_EQ(Attribute(out, "transform"),
              std::string("scale(") + c.scale + ")");
    EXPECT_EQ(Attribute(out, "fill-rule"), "evenodd");
    const Extent e = Reach(Attribute(out, "d"), c.unit);
    const double margin = 0.02 * (c.east - c.west) + c.unit;
    EXPECT_GT(e.rings, 0) << c.west;
    EXPECT_GE(e.west, c.west - margin) << c.west;
    EXPECT_LE(e.east, c.east + margin) << c.west;
    EXPECT_GE(e.south, c.south - margin) << c.west;
    EXPECT_LE(e.north, c.north + margin) << c.west;
    // Land reaches both sides of every one of these windows.
    EXPECT_LT(e.west, c.west + 0.1 * (c.east - c.west)) << c.west;
    EXPECT_GT(e.east, c.east - 0.1 * (c.east - c.west)) << c.west;
  }
}

}  // namespace
}  // namespace airdist
