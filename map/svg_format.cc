#include "map/svg_format.h"

#include <charconv>
#include <cstddef>
#include <string_view>

#include "formats/number_text.h"
#include "map/coastline.h"
#include "map/svg_map.h"

namespace airdist {
namespace {

constexpr double kLabelSize = 13;    // pixels
constexpr double kCaptionSize = 14;  // pixels
constexpr double kCaptionLine = 20;  // pixels
// Legs named in the caption, a longer batch summed up after them; and as
// many totals after that.
constexpr size_t kCaptionLegs = 10;
// The picture goes out in pieces of about this many bytes.
constexpr size_t kPiece = 64 * 1024;

// `value` with `places` decimals: "-0.1278"; what prints as zero has no
// sign ("0.0000" for -0.00001 and for -0).
void Append(Text& out, double value, int places) {
  char buffer[400];
  const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                        std::chars_format::fixed, places)
                              .ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const bool zero = text.find_first_of("123456789") == std::string_view::npos;
  out.append(text.substr(zero && text.front() == '-' ? 1 : 0));
}

void Append(Text& out, long value) { out += std::to_string(value); }

Text Escaped(std::string_view text) {
  Text out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// "3461.4 mi · 3007.9 nmi · 5569.4 km".
template <typename Values>
Text Distances(const Values& in_units, int decimals) {
  static constexpr const char* kUnits[] = {" mi", " nmi", " km"};
  Text text;
  for (size_t i = 0; i < in_units.size(); ++i) {
    if (i > 0) text += " \u00b7 ";
    text += FixedDecimals(in_units[i], decimals) + kUnits[i];
  }
  return text;
}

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
      Append(d, i == begin ? px : px - x);
      d += ' ';
      Append(d, i == begin ? py : py - y);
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
    Append(d, frame.west, 2);
    d += " " + std::to_string(-latitude) + "H";
    Append(d, frame.east, 2);
  }
  return d;
}

// A pixel of the map, in its degrees.
double Pixel(const MapFrame& frame) { return 1 / frame.PixelsPerDegree(); }

// Sends what is made once it is a piece.
void SendPiece(Text& out, ByteSink& sink) {
  if (out.size() < kPiece) return;
  sink.Write(out);
  out.clear();
}

// The picture's height in pixels: the map's, and the caption's lines
// under it.
double PictureHeight(const MapFrame& frame, size_t caption_lines) {
  return frame.height + 12 + kCaptionLine * static_cast<double>(caption_lines);
}

// The outer picture in pixels, white, and in it the map's <svg> in
// degrees, opened, with its sea.
void WriteFrame(const MapFrame& frame, size_t caption_lines, Text& out) {
  const double height = PictureHeight(frame, caption_lines);
  out += R"(<?xml version="1.0" encoding="UTF-8"?>)"
         "\n"
         R"(<svg xmlns="http://www.w3.org/2000/svg" )"
         R"(xmlns:xlink="http://www.w3.org/1999/xlink" version="1.1" width=")";
  Append(out, frame.width);
  out += "\" height=\"";
  Append(out, height, 0);
  out += "\" viewBox=\"0 0 ";
  Append(out, frame.width);
  out += ' ';
  Append(out, height, 0);
  out +=
      "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">\n"
      "<title>airdist</title>\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      "<svg class=\"map\" x=\"0\" y=\"0\" width=\"";
  Append(out, frame.width);
  out += "\" height=\"";
  Append(out, frame.height);
  out += "\" viewBox=\"";
  Append(out, frame.west, 4);
  out += ' ';
  Append(out, -frame.north, 4);
  out += ' ';
  Append(out, frame.east - frame.west, 4);
  out += ' ';
  Append(out, frame.north - frame.south, 4);
  out +=
      "\" preserveAspectRatio=\"none\">\n<rect x=\"-540\" y=\"-90\" "
      "width=\"1080\" height=\"180\" fill=\"#dbe8f3\"/>\n";
}

// The land once, defined, and used thrice, a world apart, so that a
// window across the edge meridian shows it on both sides.
void WriteLand(const MapFrame& frame, Text& out) {
  out +=
      "<defs><path id=\"land\" transform=\"scale(0.01 -0.01)\" "
      "fill-rule=\"evenodd\" stroke-width=\"";
  Append(out, 100 * 0.8 * Pixel(frame), 3);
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
  Append(out, 0.7 * Pixel(frame), 4);
  out += "\" d=\"" + Graticule(frame) + "\"/>\n";
}

// The caption's lines under the map, the last (the key) in grey.
void WriteCaption(const MapFrame& frame, const std::vector<Text>& caption,
                  Text& out) {
  out += "<g class=\"caption\" font-size=\"";
  Append(out, kCaptionSize, 0);
  out += "\" fill=\"#1b1b1b\">\n";
  for (size_t i = 0; i < caption.size(); ++i) {
    out += "<text x=\"10\" y=\"";
    Append(out, frame.height + kCaptionLine * static_cast<double>(i + 1), 0);
    out += "\"" + Text(i + 1 == caption.size() ? " fill=\"#666666\"" : "") +
           ">" + caption[i] + "</text>\n";
  }
  out += "</g>\n";
}

}  // namespace

void RouteMap::AddCity(const CityRecord& city) {
  if (!drawn_.First(city)) return;
  const GeoPosition position = city.Position();
  cities_.push_back({city.name, position.longitude, position.latitude});
}

void RouteMap::AddLeg(const Leg& leg) {
  AddCity(leg.origin);
  AddCity(leg.destination);
  for (const PathPoint& p : leg.path) {
    points_.push_back({p.longitude, p.latitude});
  }
  if (leg.path.empty()) {
    for (const CityRecord* city : {&leg.origin, &leg.destination}) {
      const GeoPosition position = city->Position();
      points_.push_back({position.longitude, position.latitude});
    }
  }
  legs_.push_back({points_.size(), leg.model});
  wgs84_ = wgs84_ || leg.model == Model::kWgs84;
  if (legs_named_ < kCaptionLegs) {
    captions_.push_back(Escaped(leg.origin.name) + " \u2013 " +
                        Escaped(leg.destination.name) + ": " +
                        Distances(InUnits(leg.figures), decimals_));
    ++legs_named_;
  } else {
    ++legs_untold_;
  }
}

void RouteMap::AddTotal(const RouteTotal& total) {
  Text line = "Total: " + Distances(total.in_units, decimals_);
  if (legs_untold_ == 0) {
    captions_.push_back(std::move(line));
  } else if (late_totals_.size() < kCaptionLegs) {
    late_totals_.push_back(std::move(line));
  } else {
    ++totals_untold_;
  }
}

Text RouteMap::Svg() const {
  struct Collected : ByteSink {
    Text text;
    void Write(std::string_view bytes) override { text += bytes; }
  } sink;
  Write(sink);
  return std::move(sink.text);
}

// The picture, bottom layer first: the frame and the sea, the land, the
// graticule, the legs and the dots inside the map; the labels and the
// caption below and over it.
void RouteMap::Write(ByteSink& sink) const {
  const MapFrame frame = Fitted();
  const std::vector<Text> caption = Caption();
  Text out;
  out.reserve(2 * kPiece);
  WriteFrame(frame, caption.size(), out);
  WriteLand(frame, out);
  WriteGraticule(frame, out);
  WriteLegs(frame, out, sink);
  WriteDots(frame, out, sink);
  out += "</svg>\n";
  WriteLabels(frame, out, sink);
  WriteCaption(frame, caption, out);
  out += "</svg>\n";
  sink.Write(out);
}

MapFrame RouteMap::Fitted() const {
  std::vector<LonLat> dots;
  dots.reserve(cities_.size());
  for (const City& city : cities_) {
    dots.push_back({city.longitude, city.latitude});
  }
  return FitFrame(points_, dots);
}

std::vector<Text> RouteMap::Caption() const {
  std::vector<Text> caption = captions_;
  if (legs_untold_ > 0) {
    caption.push_back("and " + std::to_string(legs_untold_) + " more legs");
  }
  caption.insert(caption.end(), late_totals_.begin(), late_totals_.end());
  if (totals_untold_ > 0) {
    caption.push_back("and " + std::to_string(totals_untold_) + " more totals");
  }
  if (legs_.empty()) {
    caption.push_back(std::to_string(cities_.size()) + " cities");
  }
  caption.push_back(
      Text("mi statute miles, nmi nautical miles, km kilometres; ") +
      (wgs84_ ? "geodesics on the WGS84 ellipsoid" : "great circles") +
      "; equirectangular; land: Natural Earth");
  return caption;
}

void RouteMap::WriteLegs(const MapFrame& frame, Text& out,
                         ByteSink& sink) const {
  out +=
      "<g fill=\"none\" stroke=\"#c8102e\" stroke-linejoin=\"round\" "
      "stroke-linecap=\"round\" stroke-width=\"";
  Append(out, 2.5 * Pixel(frame), 4);
  out += "\">\n";
  size_t begin = 0;
  for (const Line& line : legs_) {
    const std::vector<LonLat> points(points_.begin() + begin,
                                     points_.begin() + line.end);
    begin = line.end;
    out += "<path class=\"leg\" d=\"";
    for (const std::vector<LonLat>& part :
         MapParts(points, line.model, frame.central)) {
      for (size_t i = 0; i < part.size(); ++i) {
        out += i == 0 ? "M" : i == 1 ? "L" : " ";
        Append(out, part[i].longitude, 4);
        out += ' ';
        Append(out, -part[i].latitude, 4);
      }
    }
    out += "\"/>\n";
    SendPiece(out, sink);
  }
  out += "</g>\n";
}

void RouteMap::WriteDots(const MapFrame& frame, Text& out,
                         ByteSink& sink) const {
  const double unit = Pixel(frame);
  out += "<g fill=\"#1b1b1b\" stroke=\"#ffffff\" stroke-width=\"";
  Append(out, 1.5 * unit, 4);
  out += "\">\n";
  for (const City& city : cities_) {
    out += "<circle class=\"city\" cx=\"";
    Append(out, frame.MapX(city.longitude), 4);
    out += "\" cy=\"";
    Append(out, -city.latitude, 4);
    out += "\" r=\"";
    Append(out, 4 * unit, 4);
    out += "\"/>\n";
    SendPiece(out, sink);
  }
  out += "</g>\n";
}

// The names, with a white halo to read over the land and the legs.
void RouteMap::WriteLabels(const MapFrame& frame, Text& out,
                           ByteSink& sink) const {
  std::vector<LabelRequest> requests;
  requests.reserve(cities_.size());
  for (const City& city : cities_) {
    requests.push_back({frame.PixelX(frame.MapX(city.longitude)),
                        frame.PixelY(city.latitude), city.name.size()});
  }
  out += "<g font-size=\"";
  Append(out, kLabelSize, 0);
  out +=
      "\" fill=\"#1b1b1b\" stroke=\"#ffffff\" stroke-width=\"3\" "
      "stroke-linejoin=\"round\" paint-order=\"stroke\">\n";
  const std::vector<LabelPlace> places =
      PlaceLabels(requests, frame.width, frame.height, kLabelSize);
  static constexpr const char* kAnchors[] = {"start", "middle", "end"};
  for (size_t i = 0; i < places.size(); ++i) {
    out += "<text class=\"label\" x=\"";
    Append(out, places[i].x, 1);
    out += "\" y=\"";
    Append(out, places[i].y, 1);
    out += "\" text-anchor=\"" + Text(kAnchors[places[i].anchor]) + "\">" +
           Escaped(cities_[i].name) + "</text>\n";
    SendPiece(out, sink);
  }
  out += "</g>\n";
}

void SvgLegWriter::WriteLeg(const Leg& leg) { map_.AddLeg(leg); }

void SvgLegWriter::End() { map_.Write(sink_); }

void SvgListWriter::End() { map_.Write(sink_); }

}  // namespace airdist
