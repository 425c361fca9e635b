#include "map/svg_layers.h"

#include <gtest/gtest.h>

#include <string>

namespace airdist {
namespace {

MapFrame Window(double west, double east) {
  MapFrame frame;
  frame.west = west;
  frame.east = east;
  frame.south = -30;
  frame.north = 20;
  frame.height = 1000 * 50 / static_cast<int>(east - west);
  return frame;
}

// The value of `attribute` in the first element of `svg` that has it.
std::string Attribute(const std::string& svg, const std::string& attribute) {
  const size_t start = svg.find(" " + attribute + "=\"");
  if (start == std::string::npos) return "(none)";
  const size_t begin = start + attribute.size() + 3;
  return svg.substr(begin, svg.find('"', begin) - begin);
}

TEST(GraticuleTest, MeridiansStrictlyInsideAndParallelsAcross) {
  Text out;
  WriteGraticule(Window(-10.5, 40), out);
  EXPECT_EQ(Attribute(out, "d"),
            "M0 -90V90M30 -90V90"
            "M-10.50 60H40.00M-10.50 30H40.00M-10.50 0H40.00"
            "M-10.50 -30H40.00M-10.50 -60H40.00");
  // A meridian on the window's edge is its border, not drawn.
  out.clear();
  WriteGraticule(Window(0, 30), out);
  EXPECT_EQ(Attribute(out, "d").substr(0, 11), "M0.00 60H30");
}

TEST(FrameTest, ThePictureHoldsTheMapAndTheCaptionUnderIt) {
  const MapFrame frame = Window(-100, 0);  // 1000 by 500 pixels
  EXPECT_EQ(PictureHeight(frame, 3), 500 + 12 + 3 * 20);
  Text out;
  WriteFrame(frame, 3, out);
  EXPECT_EQ(Attribute(out, "height"), "572");
  EXPECT_EQ(Attribute(out, "viewBox"), "0 0 1000 572");
  const std::string map = out.substr(out.find("<svg class=\"map\""));
  EXPECT_EQ(Attribute(map, "height"), "500");
  EXPECT_EQ(Attribute(map, "viewBox"), "-100.0000 -20.0000 100.0000 50.0000");
  // Nothing is closed: the route's layers come inside the map.
  EXPECT_EQ(out.find("</svg>"), std::string::npos);
}

TEST(LandTest, DrawnThriceAWorldApartWithAStrokeOfPixels) {
  Text out;
  WriteLand(Window(-180, 180), out);
  // 0.8 pixels of 0.36 degrees, in the path's hundredths of a degree.
  EXPECT_EQ(Attribute(out, "stroke-width"), "28.800");
  EXPECT_EQ(Attribute(out, "d").substr(0, 1), "M");
  EXPECT_NE(out.find(R"(<use xlink:href="#land" x="-360"/>)"
                     R"(<use xlink:href="#land" x="0"/>)"
                     R"(<use xlink:href="#land" x="360"/>)"),
            std::string::npos);
}

TEST(CaptionTest, LinesUnderTheMapTheKeyInGrey) {
  Text out;
  WriteCaption(Window(-100, 0), {"A \u2013 B: 1.0 mi", "the key"}, out);
  EXPECT_EQ(out,
            "<g class=\"caption\" font-size=\"14\" fill=\"#1b1b1b\">\n"
            "<text x=\"10\" y=\"520\">A \u2013 B: 1.0 mi</text>\n"
            "<text x=\"10\" y=\"540\" fill=\"#666666\">the key</text>\n"
            "</g>\n");
}

}  // namespace
}  // namespace airdist
