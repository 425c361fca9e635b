#include "formats/geojson_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

#include "distance/map_line.h"
#include "formats/json_format.h"
#include "formats/json_text.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

// A GeoJSON position: [longitude, latitude], east and north positive.
Json LonLatPair(double longitude, double latitude) {
  return Json::array({PointDegrees(longitude), PointDegrees(latitude)});
}

Json Line(const std::vector<LonLat>& line) {
  Json positions = Json::array();
  for (const LonLat& p : line) {
    positions.push_back(LonLatPair(p.longitude, p.latitude));
  }
  return positions;
}

}  // namespace

Json LegGeometry(const std::vector<PathPoint>& path, Model model,
                 LonLatBox& box, LineKind kind) {
  std::vector<LonLat> line;
  line.reserve(path.size());
  for (const PathPoint& p : path) line.push_back({p.longitude, p.latitude});
  const std::vector<std::vector<LonLat>> parts =
      MapLineParts(line, model, kind);
  std::vector<LonLat> written;
  for (const std::vector<LonLat>& part : parts) {
    written.insert(written.end(), part.begin(), part.end());
  }
  box.AddLine(written);
  Json geometry;
  if (parts.size() == 1) {
    geometry["type"] = "LineString";
    geometry["coordinates"] = Line(parts.front());
  } else {
    geometry["type"] = "MultiLineString";
    Json& lines = geometry["coordinates"] = Json::array();
    for (const std::vector<LonLat>& part : parts) lines.push_back(Line(part));
  }
  return geometry;
}

namespace {

Json BoxMember(const LonLatBox& box) {
  Json corners = Json::array();
  for (const double degrees : box.Corners()) {
    corners.push_back(PointDegrees(degrees));
  }
  return corners;
}

Text FeatureText(Json geometry, Json properties,
                 const LonLatBox* box = nullptr) {
  Json feature;
  feature["type"] = "Feature";
  if (box != nullptr) feature["bbox"] = BoxMember(*box);
  feature["geometry"] = std::move(geometry);
  feature["properties"] = std::move(properties);
  return JsonText(feature);
}

}  // namespace

void LonLatBox::AddLine(const std::vector<LonLat>& line) {
  if (line.empty()) return;
  // The longitude unrolled along the line, and where it reaches furthest
  // west and east.
  double previous = line.front().longitude;
  double along = previous;
  Span span{previous, 0, previous, previous};
  double low = along;
  double high = along;
  bool pole = false;
  for (const LonLat& p : line) {
    south_ = std::min(south_, p.latitude);
    north_ = std::max(north_, p.latitude);
    pole = pole || std::fabs(p.latitude) >= 90;
    double step = p.longitude - previous;
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    previous = p.longitude;
    along += step;
    if (along < low) {
      low = along;
      span.start = span.west = p.longitude;
    }
    if (along > high) {
      high = along;
      span.east = p.longitude;
    }
  }
  span.width = high - low;
  // Every meridian meets at a pole.
  spans_.push_back(pole || span.width >= 360 ? kAllRound : span);
  if (spans_.size() > 2 * merged_ + 16) {
    spans_ = Merged(std::move(spans_));
    merged_ = spans_.size();
  }
}

void LonLatBox::Add(const LonLatBox& other) {
  if (other.empty()) return;
  south_ = std::min(south_, other.south_);
  north_ = std::max(north_, other.north_);
  spans_.insert(spans_.end(), other.spans_.begin(), other.spans_.end());
  spans_ = Merged(std::move(spans_));
  merged_ = spans_.size();
}

std::vector<LonLatBox::Span> LonLatBox::Merged(std::vector<Span> spans) {
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.start < b.start; });
  std::vector<Span> merged;
  // Widens `into` to reach as far east as `span`, whose start is within it
  // (`turn` degrees on).
  const auto reach = [](Span& into, const Span& span, double turn) {
    const double end = turn + span.start + span.width;
    if (end > into.start + into.width) {
      into.width = end - into.start;
      into.east = span.east;
    }
  };
  for (const Span& span : spans) {
    if (!merged.empty() &&
        span.start <= merged.back().start + merged.back().width) {
      reach(merged.back(), span, 0);
    } else {
      merged.push_back(span);
    }
  }
  // The last may reach round to the first.
  while (merged.size() > 1 && merged.back().start + merged.back().width >=
                                  merged.front().start + 360) {
    reach(merged.back(), merged.front(), 360);
    merged.erase(merged.begin());
  }
  for (const Span& span : merged) {
    if (span.width >= 360) return {kAllRound};
  }
  return merged;
}

std::array<double, 4> LonLatBox::Corners() const {
  const std::vector<Span> spans = Merged(spans_);
  const size_t n = spans.size();
  // The box leaves out the widest gap between the spans; the one that
  // wraps round the end of the list (across the antimeridian, unless the
  // spans do) wins a tie, so a box crosses only when it must.
  size_t after = 0;  // the span after the widest gap
  double widest =
      spans.front().start + 360 - (spans.back().start + spans.back().width);
  for (size_t i = 1; i < n; ++i) {
    const double gap =
        spans[i].start - (spans[i - 1].start + spans[i - 1].width);
    if (gap > widest) {
      widest = gap;
      after = i;
    }
  }
  // A gap finer than the singles written near 180 (1.5e-5) is none: the
  // box would read as a meridian.
  if (widest < 1e-4) return {-180, south_, 180, north_};
  return {spans[after].west, south_, spans[(after + n - 1) % n].east, north_};
}

void FeatureStream::Open() {
  sink_.Write(R"({"type":"FeatureCollection","features":[)");
}

void FeatureStream::City(const CityRecord& city) {
  if (!drawn_.First(city)) return;
  Json point;
  point["type"] = "Point";
  const GeoPosition position = city.Position();
  point["coordinates"] = LonLatPair(position.longitude, position.latitude);
  LonLatBox box;
  box.AddLine({{position.longitude, position.latitude}});
  box_.Add(box);
  Json properties;
  properties["number"] = NumberOrNull(city);
  properties["name"] = city.name;
  Feature(FeatureText(std::move(point), std::move(properties)));
}

void FeatureStream::Feature(const Text& json) {
  sink_.Write(first_ ? "\n" : ",\n");
  sink_.Write(json);
  first_ = false;
}

void FeatureStream::Line(Json geometry, Json properties, const LonLatBox& box) {
  box_.Add(box);
  Feature(FeatureText(std::move(geometry), std::move(properties),
                      box.empty() ? nullptr : &box));
}

void FeatureStream::Close(const Text& members) {
  sink_.Write("\n]");
  if (!box_.empty()) sink_.Write(R"(,"bbox":)" + JsonText(BoxMember(box_)));
  sink_.Write(members + "}\n");
}

void GeoJsonLegWriter::WriteLeg(const Leg& leg) {
  features_.City(leg.origin);
  features_.City(leg.destination);
  LonLatBox box;
  Json geometry = LegGeometry(leg.path, leg.model, box, leg.track.kind);
  features_.Line(std::move(geometry), LegObject(leg, decimals_), box);
}

void GeoJsonLegWriter::WriteTotal(const RouteTotal& total) {
  if (!batch_) {
    totals_ = R"(,"total":)" + JsonText(TotalObject(total, decimals_));
    return;
  }
  // A batch of one route keeps the one "total" it always had; from the
  // second route on, each route's total is kept with its line.
  if (++batch_totals_ == 1) {
    first_total_ = total;
    return;
  }
  if (batch_totals_ == 2) totals_ = ',' + LinedTotal(first_total_);
  totals_ += ',' + LinedTotal(total);
}

Text GeoJsonLegWriter::LinedTotal(const RouteTotal& total) const {
  Json object;
  object["line"] = total.line;
  const Json figures = TotalObject(total, decimals_);
  for (const auto& [key, value] : figures.items()) object[key] = value;
  return JsonText(object);
}

void GeoJsonLegWriter::End() {
  if (batch_totals_ == 1) {
    features_.Close(R"(,"total":)" +
                    JsonText(TotalObject(first_total_, decimals_)));
    return;
  }
  if (batch_totals_ > 1) {
    // The first comma opens the array.
    totals_[0] = '[';
    features_.Close(R"(,"totals":)" + totals_ + ']');
    return;
  }
  features_.Close(totals_);
}

}  // namespace airdist
