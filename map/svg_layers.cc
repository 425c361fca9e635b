#include "map/svg_layers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "map/label_font.h"
#include "map/svg_text.h"

namespace airdist {
namespace {

constexpr double kCaptionSize = 14;  // pixels
constexpr double kCaptionLine = 20;  // pixels

constexpr double kDegreeSize = 10;  // pixels

// The multiples of `step` strictly between `low` and `high`.
std::vector<double> Multiples(double step, double low, double high) {
  std::vector<double> out;
  for (double k = std::floor(low / step) + 1; k * step < high; ++k) {
    out.push_back(k * step);
  }
  return out;
}

// "30°W", "0.5°N", "0°": the degrees with as many decimals as the step.
Text DegreeText(double degrees, double step, const char* positive,
                const char* negative) {
  Text text;
  const int places = step >= 1 ? 0 : step >= 0.5 ? 1 : step >= 0.1 ? 1 : 2;
  AppendNumber(text, std::fabs(degrees), places);
  text += "\u00b0";
  const double size = std::fabs(degrees);
  if (size > 1e-9 && size < 180 - 1e-9) {
    text += degrees > 0 ? positive : negative;
  }
  return text;
}

// Into -180 (excluded) to 180 (included): the meridian's own name.
double Meridian(double x) {
  while (x > 180 + 1e-9) x -= 360;
  while (x <= -180 + 1e-9) x += 360;
  return x;
}

// Meridians and parallels every GraticuleStep across the window.
Text Graticule(const MapFrame& frame) {
  const double step = GraticuleStep(frame.east - frame.west);
  const int places = step >= 1 ? 0 : 2;
  Text d;
  for (const double x : Multiples(step, frame.west, frame.east)) {
    d += "M";
    AppendNumber(d, x, places);
    d += " -90V90";
  }
  for (const double latitude : Multiples(step, std::max(-90.0, frame.south),
                                         std::min(90.0, frame.north))) {
    d += "M";
    AppendNumber(d, frame.west, 4);
    d += " ";
    AppendNumber(d, -latitude, places);
    d += "H";
    AppendNumber(d, frame.east, 4);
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

double GraticuleStep(double width_degrees) {
  for (const double step : {30.0, 10.0, 5.0, 2.0, 1.0, 0.5, 0.2}) {
    if (width_degrees >= 3.5 * step) return step;
  }
  return 0.1;
}

void WriteFrame(const MapFrame& frame, size_t caption_lines,
                std::string_view title, std::string_view description,
                Text& out) {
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
      "<title>" +
      XmlEscaped(title) + "</title>\n<desc>" + XmlEscaped(description) +
      "</desc>\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  OpenMapLayer(frame, "map", out);
  out +=
      "<rect x=\"-540\" y=\"-90\" width=\"1080\" height=\"180\" "
      "fill=\"#dbe8f3\"/>\n";
}

void OpenMapLayer(const MapFrame& frame, const char* class_name, Text& out) {
  out += "<svg class=\"" + Text(class_name) + "\" x=\"0\" y=\"0\" width=\"";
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
  out += "\" preserveAspectRatio=\"none\">\n";
}

void WriteGraticule(const MapFrame& frame, Text& out) {
  out +=
      "<path class=\"graticule\" fill=\"none\" stroke=\"#b7c6d4\" "
      "stroke-width=\"";
  AppendNumber(out, 0.7 * DegreesPerPixel(frame), 4);
  out += "\" d=\"" + Graticule(frame) + "\"/>\n";
}

std::vector<DegreeLabel> DegreeLabels(const MapFrame& frame) {
  const double step = GraticuleStep(frame.east - frame.west);
  // Figures' height, to centre a parallel's degrees on it.
  const double ascent = 0.73 * kDegreeSize;
  std::vector<DegreeLabel> labels;
  const auto add = [&](Text text, double x, double y) {
    DegreeLabel label{std::move(text), x, y, {}};
    label.box = {x - 1.5, y - TextAscent(label.text, kDegreeSize) - 1.5,
                 x + TextWidth(label.text, kDegreeSize) + 1.5,
                 y + TextDescent(kDegreeSize) + 1.5};
    if (label.box.left < 0 || label.box.top < 0 ||
        label.box.right > frame.width || label.box.bottom > frame.height) {
      return;
    }
    for (const DegreeLabel& other : labels) {
      if (Meet(label.box, other.box)) return;
    }
    labels.push_back(std::move(label));
  };
  for (const double x : Multiples(step, frame.west, frame.east)) {
    const Text text = DegreeText(Meridian(x), step, "E", "W");
    add(text, frame.PixelX(x) - TextWidth(text, kDegreeSize) / 2,
        frame.height - 4);
  }
  for (const double latitude : Multiples(step, std::max(-90.0, frame.south),
                                         std::min(90.0, frame.north))) {
    add(DegreeText(latitude, step, "N", "S"), 4,
        frame.PixelY(latitude) + ascent / 2);
  }
  return labels;
}

void WriteDegreeLabels(const std::vector<DegreeLabel>& labels, Text& out) {
  out += "<g class=\"degrees\" font-size=\"";
  AppendNumber(out, kDegreeSize, 0);
  out +=
      "\" fill=\"#4f6478\" stroke=\"#ffffff\" stroke-width=\"3\" "
      "stroke-linejoin=\"round\" paint-order=\"stroke\">\n";
  for (const DegreeLabel& label : labels) {
    out += "<text x=\"";
    AppendNumber(out, label.x, 1);
    out += "\" y=\"";
    AppendNumber(out, label.y, 1);
    out += "\">" + label.text + "</text>\n";
  }
  out += "</g>\n";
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
