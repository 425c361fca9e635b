// Test support: what an svg map drew, read back from its text: the map's
// window (its pixels and its degrees), the dots in pixels, the leader
// lines, and every text on the map (the labels, the dots' numbers, the
// degrees) with the box it takes by the font's advances (label_font.h),
// the metrics the writer itself sets them apart by.
#ifndef AIRDIST_TESTING_MAP_DRAWN_MAP_H_
#define AIRDIST_TESTING_MAP_DRAWN_MAP_H_

#include <string>
#include <vector>

#include "map/svg_labels.h"

namespace airdist {

struct DrawnText {
  std::string kind;  // "label", "number" or "degree"
  std::string text;  // unescaped
  double x = 0;      // the start of its baseline, pixels
  double y = 0;
  double size = 0;  // pixels
  LabelBox box;     // its advance and ink, and the halo round them
};

struct DrawnMap {
  int width = 0;  // the map's pixels
  int height = 0;
  double west = 0;  // its viewBox: x, y, width, height in degrees
  double top = 0;
  double span_x = 0;
  double span_y = 0;
  struct Dot {
    double x, y;
  };
  std::vector<Dot> dots;  // pixels
  std::vector<DrawnText> texts;
  int halos = 0;
  int leaders = 0;
  std::string title;
  std::vector<std::string> caption;  // its lines, unescaped

  // A longitude and latitude in the map's pixels, the longitude taken
  // round into the window.
  Dot Pixel(double longitude, double latitude) const;
};

DrawnMap ReadDrawnMap(const std::string& svg);

// What is wrong with the texts' places: two that meet, one on a dot, one
// out of the map; empty when nothing is.
std::vector<std::string> TextFaults(const DrawnMap& map);

}  // namespace airdist

#endif  // AIRDIST_TESTING_MAP_DRAWN_MAP_H_
