#include "cli/geojson_format.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/json_format.h"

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

Text FeatureText(Json geometry, Json properties) {
  Json feature;
  feature["type"] = "Feature";
  feature["geometry"] = std::move(geometry);
  feature["properties"] = std::move(properties);
  return feature.dump();
}

}  // namespace

Json LegGeometry(const std::vector<PathPoint>& path, Model model) {
  std::vector<LonLat> line;
  line.reserve(path.size());
  for (const PathPoint& p : path) line.push_back({p.longitude, p.latitude});
  const std::vector<std::vector<LonLat>> parts =
      SplitAtAntimeridian(line, model);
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

void FeatureStream::Open() {
  sink_.Write(R"({"type":"FeatureCollection","features":[)");
}

void FeatureStream::City(const CityRecord& city) {
  // A row is drawn once; each position (number 0) where it comes.
  const size_t n = static_cast<size_t>(city.number);
  if (n >= drawn_.size() || (n != 0 && drawn_[n])) return;
  drawn_[n] = true;
  Json point;
  point["type"] = "Point";
  const GeoPosition position = city.Position();
  point["coordinates"] = LonLatPair(position.longitude, position.latitude);
  Json properties;
  properties["number"] = city.number != 0 ? Json(city.number) : Json(nullptr);
  properties["name"] = city.name;
  Feature(FeatureText(std::move(point), std::move(properties)));
}

void FeatureStream::Feature(const Text& json) {
  sink_.Write(first_ ? "\n" : ",\n");
  sink_.Write(json);
  first_ = false;
}

void FeatureStream::Close(const Text& members) {
  sink_.Write("\n]" + members + "}\n");
}

void GeoJsonLegWriter::WriteLeg(const Leg& leg) {
  features_.City(leg.origin);
  features_.City(leg.destination);
  features_.Feature(
      FeatureText(LegGeometry(leg.path, leg.model), LegObject(leg, decimals_)));
}

void GeoJsonLegWriter::WriteTotal(const RouteTotal& total) {
  total_ = R"(,"total":)" + TotalObject(total, decimals_).dump();
}

}  // namespace airdist
