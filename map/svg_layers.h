// The layers of the svg format's picture that the route does not shape,
// each appended to a text in the order it is drawn: the frame (the outer
// picture in pixels, white, and the map's <svg> in degrees opened, with
// its sea), the land, the graticule; and, under the map, the caption.
// The route's own layers (its legs, dots and labels) are svg_format.h's.
#ifndef AIRDIST_MAP_SVG_LAYERS_H_
#define AIRDIST_MAP_SVG_LAYERS_H_

#include <cstddef>
#include <vector>

#include "map/svg_map.h"
#include "support/text.h"

namespace airdist {

// A pixel, in the map's degrees: the measure of its strokes and dots.
double DegreesPerPixel(const MapFrame& frame);

// The whole picture's height in pixels: the map's, a margin, and
// `caption_lines` lines of the caption under it.
double PictureHeight(const MapFrame& frame, size_t caption_lines);

// Opens the outer <svg> (PictureHeight high) and, at its top, the map's
// <svg class="map"> on `frame`'s window, and lays the sea over all of it.
// The caller closes both.
void WriteFrame(const MapFrame& frame, size_t caption_lines, Text& out);

// Natural Earth's land (coastline.h), defined once and drawn three times,
// 360 degrees apart, so that it fills any window of the map's x.
void WriteLand(const MapFrame& frame, Text& out);

// Meridians every 30 degrees strictly inside the window, and the
// parallels every 30 degrees from 60 S to 60 N across it.
void WriteGraticule(const MapFrame& frame, Text& out);

// `caption`'s lines in a <g class="caption">, one line apart under the
// map, the last one (the key) in grey.
void WriteCaption(const MapFrame& frame, const std::vector<Text>& caption,
                  Text& out);

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_LAYERS_H_
