#include "map/svg_format.h"

#include <cstddef>
#include <string_view>

#include "formats/number_text.h"
#include "map/svg_layers.h"
#include "map/svg_map.h"
#include "map/svg_text.h"

namespace airdist {
namespace {

constexpr double kLabelSize = 13;  // pixels
// Legs named in the caption, a longer batch summed up after them; and as
// many totals after that.
constexpr size_t kCaptionLegs = 10;
// The picture goes out in pieces of about this many bytes.
constexpr size_t kPiece = 64 * 1024;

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

// Sends what is made once it is a piece.
void SendPiece(Text& out, ByteSink& sink) {
  if (out.size() < kPiece) return;
  sink.Write(out);
  out.clear();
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
  legs_.push_back({points_.size(), leg.model, leg.track.kind});
  wgs84_ = wgs84_ || leg.model == Model::kWgs84;
  rhumb_ = rhumb_ || leg.track.kind == LineKind::kRhumb;
  if (legs_named_ < kCaptionLegs) {
    captions_.push_back(XmlEscaped(leg.origin.name) + " \u2013 " +
                        XmlEscaped(leg.destination.name) + ": " +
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
// graticule, the legs and the dots inside the map; then the labels over
// the map and the caption under it.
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
      (rhumb_ ? (wgs84_ ? "rhumb lines on the WGS84 ellipsoid" : "rhumb lines")
       : wgs84_ ? "geodesics on the WGS84 ellipsoid"
                : "great circles") +
      "; equirectangular; land: Natural Earth");
  return caption;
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
  AppendNumber(out, kLabelSize, 0);
  out +=
      "\" fill=\"#1b1b1b\" stroke=\"#ffffff\" stroke-width=\"3\" "
      "stroke-linejoin=\"round\" paint-order=\"stroke\">\n";
  const std::vector<LabelPlace> places =
      PlaceLabels(requests, frame.width, frame.height, kLabelSize);
  static constexpr const char* kAnchors[] = {"start", "middle", "end"};
  for (size_t i = 0; i < places.size(); ++i) {
    out += "<text class=\"label\" x=\"";
    AppendNumber(out, places[i].x, 1);
    out += "\" y=\"";
    AppendNumber(out, places[i].y, 1);
    out += "\" text-anchor=\"" + Text(kAnchors[places[i].anchor]) + "\">" +
           XmlEscaped(cities_[i].name) + "</text>\n";
    SendPiece(out, sink);
  }
  out += "</g>\n";
}

void SvgLegWriter::WriteLeg(const Leg& leg) { map_.AddLeg(leg); }

void SvgLegWriter::End() { map_.Write(sink_); }

void SvgListWriter::End() { map_.Write(sink_); }

}  // namespace airdist
