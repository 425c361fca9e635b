/*
 * Checks the svg layers by writing them to a text and reading single attributes back, or by
 * comparing the whole text. Window supplies frames with a fixed span of latitude, 30 S to 20 N,
 * and Attribute picks out the value to compare. The label test looks at DegreeLabels' boxes and
 * texts instead, without writing any svg.
 */
#include "map/svg_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace airdist {
namespace {

MapFrame Window(double west, double east) {
  MapFrame frame;
  frame.west = west;
  frame.east = east;
  frame.south = -30;
  frame.north = 20;
  // As many pixels to a degree down as across, for a whole number of degrees: 100 wide gives 500.
  // A width of 50.5 is cut to 50 here, which the graticule's test does not depend on.
  frame.height = 1000 * 50 / static_cast<int>(east - west);
  return frame;
}

// The value of `attribute` in the first element of `svg` that has it.
std::string Attribute(const std::string& svg, const std::string& attribute) {
  // The leading space keeps a longer name from matching: width is not found in stroke-width.
  const size_t start = svg.find(" " + attribute + "=\"");
  if (start == std::string::npos) return "(none)";
  // Past the space, the name, the equals sign and the opening quote.
  const size_t begin = start + attribute.size() + 3;
  return svg.substr(begin, svg.find('"', begin) - begin);
}

TEST(GraticuleTest, MeridiansStrictlyInsideAndParallelsAcross) {
  Text out;
  WriteGraticule(Window(-10.5, 40), out);
  // 50.5 degrees wide: every 10; the parallel on the window's top edge
  // (20 N) is its border.
  EXPECT_EQ(Attribute(out, "d"),
            "M-10 -90V90M0 -90V90M10 -90V90M20 -90V90M30 -90V90"
            "M-10.5000 20H40.0000M-10.5000 10H40.0000M-10.5000 0H40.0000"
            "M-10.5000 -10H40.0000");
  // A meridian on the window's edge is its border, not drawn.
  out.clear();
  WriteGraticule(Window(0, 30), out);
  // 30 degrees wide: every 5.
  EXPECT_EQ(Attribute(out, "d").substr(0, 15), "M5 -90V90M10 -9");
}

TEST(GraticuleTest, FinerStepsForSmallerWindows) {
  struct Case {
    double width, step;
  };
  // 105 and 35 are exactly 3.5 steps, the least that still takes the step; 104 just misses.
  for (const Case& c :
       {Case{360, 30}, Case{105, 30}, Case{104, 10}, Case{35, 10}, Case{20, 5},
        Case{10, 2}, Case{5, 1}, Case{2, 0.5}, Case{1, 0.2}, Case{0.5, 0.1}}) {
    EXPECT_EQ(GraticuleStep(c.width), c.step) << c.width;
  }
}

TEST(DegreeLabelsTest, AtTheFootAndTheLeftEdgeApartAndInside) {
  MapFrame frame;  // the world, 1000 by 500
  const std::vector<DegreeLabel> labels = DegreeLabels(frame);
  std::vector<std::string> texts;
  for (const DegreeLabel& label : labels) {
    texts.push_back(label.text);
    EXPECT_GE(label.box.left, 0);
    EXPECT_LE(label.box.right, 1000);
    EXPECT_GE(label.box.top, 0);
    EXPECT_LE(label.box.bottom, 500);
    for (const DegreeLabel& other : labels) {
      if (&other != &label) {
        EXPECT_FALSE(Meet(label.box, other.box));
      }
    }
  }
  for (const char* text :
       {"150\u00b0W", "0\u00b0", "30\u00b0E", "60\u00b0N", "30\u00b0S"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  // The half degrees of a small window.
  MapFrame small;
  // Two degrees wide takes a step of 0.5, so labels with one decimal are due; either edge showing
  // one is enough.
  small.west = -74.4;
  small.east = -72.4;
  small.south = 40;
  small.north = 41;
  small.height = 500;
  bool half = false;
  for (const DegreeLabel& label : DegreeLabels(small)) {
    half |= label.text == "73.5\u00b0W" || label.text == "40.5\u00b0N";
  }
  EXPECT_TRUE(half);
}

TEST(FrameTest, ThePictureHoldsTheMapAndTheCaptionUnderIt) {
  const MapFrame frame = Window(-100, 0);  // 1000 by 500 pixels
  EXPECT_EQ(PictureHeight(frame, 3), 500 + 12 + 3 * 20);
  Text out;
  WriteFrame(frame, 3, "A \u2013 B & C", "A map <of> two", out);
  EXPECT_NE(out.find("<title>A \u2013 B &amp; C</title>\n"
                     "<desc>A map &lt;of&gt; two</desc>"),
            std::string::npos);
  EXPECT_EQ(Attribute(out, "height"), "572");
  EXPECT_EQ(Attribute(out, "viewBox"), "0 0 1000 572");
  // Attribute returns the first match, which in the whole text is the outer picture's, so the
  // search starts again at the map's element.
  const std::string map = out.substr(out.find("<svg class=\"map\""));
  EXPECT_EQ(Attribute(map, "height"), "500");
  EXPECT_EQ(Attribute(map, "viewBox"), "-100.0000 -20.0000 100.0000 50.0000");
  // Nothing is closed: the route's layers come inside the map.
  EXPECT_EQ(out.find("</svg>"), std::string::npos);
}

TEST(CaptionTest, LinesUnderTheMapTheKeyInGrey) {
  Text out;
  // Window's map is 500 pixels high here, so the baselines fall at 520 and 540.
  WriteCaption(Window(-100, 0), {"A \u2013 B: 1.0 mi", "the key"}, out);
  EXPECT_EQ(out,
            "<g class=\"caption\" font-size=\"14\" fill=\"#1b1b1b\">\n"
            "<text x=\"10\" y=\"520\">A \u2013 B: 1.0 mi</text>\n"
            "<text x=\"10\" y=\"540\" fill=\"#666666\">the key</text>\n"
            "</g>\n");
}

}  // namespace
}  // namespace airdist
