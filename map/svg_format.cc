#include "map/svg_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "map/svg_land.h"
#include "map/svg_layers.h"
#include "map/svg_map.h"
#include "map/svg_text.h"

namespace airdist {
namespace {

// The picture goes out in pieces of about this many bytes.
constexpr size_t kPiece = 64 * 1024;
constexpr uint32_t kNone = UINT32_MAX;

// Sends what is made once it is a piece.
void SendPiece(Text& out, ByteSink& sink) {
  if (out.size() < kPiece) return;
  sink.Write(out);
  out.clear();
}

}  // namespace

size_t RouteMap::Use(const CityRecord& city, bool by_leg) {
  uint32_t* entry = nullptr;
  if (city.kind == PlaceKind::kRow) {
    const auto n = static_cast<size_t>(city.number);
    if (n >= rows_.size()) rows_.resize(n + 1, kNone);
    entry = &rows_[n];
  } else {
    // -0 and +0 store the same place: + 0.0f makes both +0.
    const uint64_t key = uint64_t{std::bit_cast<uint32_t>(city.latitude + 0.0f)}
                             << 32 |
                         std::bit_cast<uint32_t>(city.longitude + 0.0f);
    entry = &positions_.try_emplace(key, kNone).first->second;
  }
  if (*entry == kNone) {
    *entry = static_cast<uint32_t>(cities_.size());
    const GeoPosition position = city.Position();
    cities_.push_back({city.name, position.longitude, position.latitude, 0});
  }
  if (by_leg) ++cities_[*entry].legs;
  return *entry;
}

void RouteMap::AddLeg(const Leg& leg) {
  Use(leg.origin, true);
  Use(leg.destination, true);
  for (const PathPoint& p : leg.path) {
    points_.push_back({p.longitude, p.latitude});
  }
  if (leg.path.empty()) {
    for (const CityRecord* city : {&leg.origin, &leg.destination}) {
      const GeoPosition position = city->Position();
      points_.push_back({position.longitude, position.latitude});
    }
  }
  legs_.push_back({points_.size(), leg.model, leg.track.kind});
  caption_.AddLeg(leg);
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
// graticule inside the map; over it the degrees, the halos and the leader
// lines; the dots and the legs over those; then the labels' text over the
// map and the caption under it. So a halo, which keeps a name readable
// over the land, hides no leg.
void RouteMap::Write(ByteSink& sink) const {
  const MapFrame frame = Fitted();
  const RouteLabels labels = Labelled(frame);
  const std::vector<Text> caption = caption_.Lines(labels.drawn);
  Text out;
  out.reserve(2 * kPiece);
  WriteFrame(frame, caption.size(), caption_.Title(cities_.size()),
             caption_.Description(labels.drawn), out);
  WriteLand(frame, out);
  WriteGraticule(frame, out);
  out += "</svg>\n";
  WriteDegreeLabels(labels.degrees, out);
  WriteHalosAndLeaders(labels, out);
  OpenMapLayer(frame, "route", out);
  WriteDots(frame, out, sink);
  WriteLegs(frame, out, sink);
  out += "</svg>\n";
  WriteLabelText(labels, out);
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

RouteLabels RouteMap::Labelled(const MapFrame& frame) const {
  std::vector<MapPlace> places;
  places.reserve(cities_.size());
  for (const City& city : cities_) {
    places.push_back({frame.PixelX(frame.MapX(city.longitude)),
                      frame.PixelY(city.latitude), city.name, city.legs});
  }
  // The legs' steps as the labels see them: a step over the map's edge
  // (half a world apart in the map's x) is left out.
  const auto add_legs = [&](LabelPlanner& planner) {
    size_t begin = 0;
    for (const Line& line : legs_) {
      for (size_t i = begin + 1; i < line.end; ++i) {
        const double x0 = frame.MapX(points_[i - 1].longitude);
        const double x1 = frame.MapX(points_[i].longitude);
        if (std::fabs(x1 - x0) > 180) continue;
        planner.AddLine(frame.PixelX(x0), frame.PixelY(points_[i - 1].latitude),
                        frame.PixelX(x1), frame.PixelY(points_[i].latitude));
      }
      begin = line.end;
    }
  };
  return LabelRoute(frame, places, legs_.empty(), add_legs);
}

void RouteMap::WriteLegs(const MapFrame& frame, Text& out,
                         ByteSink& sink) const {
  out +=
      "<g fill=\"none\" stroke=\"#c8102e\" stroke-linejoin=\"round\" "
      "stroke-linecap=\"round\" stroke-width=\"";
  AppendNumber(out, 2.5 * DegreesPerPixel(frame), 4);
  out += "\">\n";
  size_t begin = 0;
  for (const Line& line : legs_) {
    const std::vector<LonLat> points(
        points_.begin() + static_cast<std::ptrdiff_t>(begin),
        points_.begin() + static_cast<std::ptrdiff_t>(line.end));
    begin = line.end;
    out += "<path class=\"leg\" d=\"";
    for (const std::vector<LonLat>& part :
         MapParts(points, line.model, frame.central, line.kind)) {
      for (size_t i = 0; i < part.size(); ++i) {
        out += i == 0 ? "M" : i == 1 ? "L" : " ";
        AppendNumber(out, part[i].longitude, 4);
        out += ' ';
        AppendNumber(out, -part[i].latitude, 4);
      }
    }
    out += "\"/>\n";
    SendPiece(out, sink);
  }
  out += "</g>\n";
}

void RouteMap::WriteDots(const MapFrame& frame, Text& out,
                         ByteSink& sink) const {
  const double unit = DegreesPerPixel(frame);
  out += "<g fill=\"#1b1b1b\" stroke=\"#ffffff\" stroke-width=\"";
  AppendNumber(out, 1.5 * unit, 4);
  out += "\">\n";
  for (const City& city : cities_) {
    out += "<circle class=\"city\" cx=\"";
    AppendNumber(out, frame.MapX(city.longitude), 4);
    out += "\" cy=\"";
    AppendNumber(out, -city.latitude, 4);
    out += "\" r=\"";
    AppendNumber(out, 4 * unit, 4);
    out += "\"/>\n";
    SendPiece(out, sink);
  }
  out += "</g>\n";
}

void SvgLegWriter::WriteLeg(const Leg& leg) { map_.AddLeg(leg); }

void SvgLegWriter::End() { map_.Write(sink_); }

void SvgListWriter::End() { map_.Write(sink_); }

}  // namespace airdist
