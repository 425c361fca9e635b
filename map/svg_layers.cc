#include "map/svg_layers.h"

#include <cstddef>
#include <string>

#include "map/coastline.h"
#include "map/svg_text.h"

namespace airdist {
namespace {

constexpr double kCaptionSize = 14;  // pixels
constexpr double kCaptionLine = 20;  // pixels

// The land in hundredths of a degree, relative moves, each ring closed.
Text LandPath() {
  const Coastline land = Land110m();
  Text d;
  d.reserve(land.point_count * 9);
  size_t begin = 0;
  for (size_t ring = 0; ring < land.ring_count; ++ring) {
    const size_t end = land.ring_ends[ring];
    long x = 0, y = 0;
    for (size_t i = begin; i + 1 < end; ++i) {
      const long px = land.points[2 * i], py = land.points[2 * i + 1];
      d += i == begin ? 'M' : 'l';
      AppendNumber(d, i == begin ? px : px - x);
      d += ' ';
      AppendNumber(d, i == begin ? py : py - y);
      x = px;
      y = py;
    }
    d += 'z';
    begin = end;
  }
  return d;
}

// Meridians and parallels every 30 degrees across the window.
Text Graticule(const MapFrame& frame) {
  Text d;
  for (int x = -360; x <= 360; x += 30) {
    if (x <= frame.west || x >= frame.east) continue;
    d += "M" + std::to_string(x) + " -90V90";
  }
  for (int latitude = -60; latitude <= 60; latitude += 30) {
    d += "M";
    AppendNumber(d, frame.west, 2);
    d += " " + std::to_string(-latitude) + "H";
    AppendNumber(d, frame.east, 2);
  }
  return d;
}

}  // namespace

double DegreesPerPixel(const MapFrame& frame) {
  return 1 / frame.PixelsPerDegree();
}

double PictureHeight(const MapFrame& frame, size_t caption_lines) {
  return frame.height + 12 + kCaptionLine * static_cast<double>(caption_lines);
}

void WriteFrame(const MapFrame& frame, size_t caption_lines, Text& out) {
  const double height = PictureHeight(frame, caption_lines);
  out += R"(<?xml version="1.0" encoding="UTF-8"?>)"
         "\n"
         R"(<svg xmlns="http://www.w3.org/2000/svg" )"
         R"(xmlns:xlink="http://www.w3.org/1999/xlink" version="1.1" width=")";
  AppendNumber(out, frame.width);
  out += "\" height=\"";
  AppendNumber(out, height, 0);
  out += "\" viewBox=\"0 0 ";
  AppendNumber(out, frame.width);
  out += ' ';
  AppendNumber(out, height, 0);
  out +=
      "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">\n"
      "<title>airdist</title>\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      "<svg class=\"map\" x=\"0\" y=\"0\" width=\"";
  AppendNumber(out, frame.width);
  out += "\" height=\"";
  AppendNumber(out, frame.height);
  out += "\" viewBox=\"";
  AppendNumber(out, frame.west, 4);
  out += ' ';
  AppendNumber(out, -frame.north, 4);
  out += ' ';
  AppendNumber(out, frame.east - frame.west, 4);
  out += ' ';
  AppendNumber(out, frame.north - frame.south, 4);
  out +=
      "\" preserveAspectRatio=\"none\">\n<rect x=\"-540\" y=\"-90\" "
      "width=\"1080\" height=\"180\" fill=\"#dbe8f3\"/>\n";
}

void WriteLand(const MapFrame& frame, Text& out) {
  out +=
      "<defs><path id=\"land\" transform=\"scale(0.01 -0.01)\" "
      "fill-rule=\"evenodd\" stroke-width=\"";
  AppendNumber(out, 100 * 0.8 * DegreesPerPixel(frame), 3);
  out += "\" d=\"" + LandPath() + "\"/></defs>\n";
  out += "<g class=\"land\" fill=\"#f1ede2\" stroke=\"#9c9582\">";
  for (const char* x : {"-360", "0", "360"}) {
    out += "<use xlink:href=\"#land\" x=\"" + Text(x) + "\"/>";
  }
  out += "</g>\n";
}

void WriteGraticule(const MapFrame& frame, Text& out) {
  out +=
      "<path class=\"graticule\" fill=\"none\" stroke=\"#b7c6d4\" "
      "stroke-width=\"";
  AppendNumber(out, 0.7 * DegreesPerPixel(frame), 4);
  out += "\" d=\"" + Graticule(frame) + "\"/>\n";
}

void WriteCaption(const MapFrame& frame, const std::vector<Text>& caption,
                  Text& out) {
  out += "<g class=\"caption\" font-size=\"";
  AppendNumber(out, kCaptionSize, 0);
  out += "\" fill=\"#1b1b1b\">\n";
  for (size_t i = 0; i < caption.size(); ++i) {
    out += "<text x=\"10\" y=\"";
    AppendNumber(out, frame.height + kCaptionLine * static_cast<double>(i + 1),
                 0);
    out += "\"" + Text(i + 1 == caption.size() ? " fill=\"#666666\"" : "") +
           ">" + caption[i] + "</text>\n";
  }
  out += "</g>\n";
}

}  // namespace airdist
