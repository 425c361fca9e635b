// The layers of the svg format's picture that the route does not shape,
// each appended to a text in the order it is drawn: the frame (the outer
// picture in pixels, white, its title and description, and the map's
// <svg> in degrees opened, with its sea), the graticule and its degrees
// at the map's edges (the land is svg_land.h's); and, under the map, the
// caption. The route's own layers (its legs, dots and labels) are
// svg_format.h's.
#ifndef AIRDIST_MAP_SVG_LAYERS_H_
#define AIRDIST_MAP_SVG_LAYERS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "map/svg_labels.h"
#include "map/svg_map.h"
#include "support/text.h"

namespace airdist {

// A pixel, in the map's degrees: the measure of its strokes and dots.
double DegreesPerPixel(const MapFrame& frame);

// The whole picture's height in pixels: the map's, a margin, and
// `caption_lines` lines of the caption under it.
double PictureHeight(const MapFrame& frame, size_t caption_lines);

// Opens the outer <svg> (PictureHeight high) with its <title> and <desc>
// (plain text, escaped here) and, at its top, the map's <svg class="map">
// on `frame`'s window, and lays the sea over all of it. The caller closes
// both.
void WriteFrame(const MapFrame& frame, size_t caption_lines,
                std::string_view title, std::string_view description,
                Text& out);

// Opens another <svg> on the same window, of `class_name`, over what is
// drawn between: the caller closes it.
void OpenMapLayer(const MapFrame& frame, const char* class_name, Text& out);

// The graticule's step for a window `width_degrees` wide: 30 degrees, or
// finer for a smaller window (10, 5, 2, 1, 0.5, 0.2, 0.1), some three
// lines or more across.
double GraticuleStep(double width_degrees);

// Meridians strictly inside the window and parallels strictly between the
// poles across it, every GraticuleStep.
void WriteGraticule(const MapFrame& frame, Text& out);

// A degree label at the map's edge: its text and where it stands, in
// pixels (text-anchor start, on its baseline), and the box it takes.
struct DegreeLabel {
  Text text;
  double x = 0;
  double y = 0;
  LabelBox box;
};
// The meridians' degrees along the map's foot, the parallels' along its
// left edge ("30°W", "45°N", "0°"), none that would leave the map or meet
// another.
std::vector<DegreeLabel> DegreeLabels(const MapFrame& frame);
void WriteDegreeLabels(const std::vector<DegreeLabel>& labels, Text& out);

// `caption`'s lines in a <g class="caption">, one line apart under the
// map, the last one (the key) in grey.
void WriteCaption(const MapFrame& frame, const std::vector<Text>& caption,
                  Text& out);

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_LAYERS_H_
