#include "cli/json_format.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "cli/number_text.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

// A number that dumps as `text`, the figure's decimal text; whole degrees
// dump without a fraction ("longitude":0).
Json Number(const Text& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (text.find('.') == Text::npos && std::fabs(value) < 1e15) {
    return Json(static_cast<int64_t>(value));
  }
  return Json(value);
}

template <typename Values>
void AddFigures(long double arc_degrees, const Values& in_units, Json& object) {
  static constexpr const char* kUnitKeys[] = {"statute_miles", "nautical_miles",
                                              "kilometers"};
  object["arc_degrees"] = Number(FixedDecimals(arc_degrees, 4));
  for (size_t i = 0; i < in_units.size(); ++i) {
    object[kUnitKeys[i]] = Number(FixedDecimals(in_units[i], 1));
  }
}

Json PointObject(const PathPoint& point) {
  Json object;
  object["point"] = point.index + 1;
  object["latitude"] = PointDegrees(point.latitude);
  object["longitude"] = PointDegrees(point.longitude);
  object["kilometers"] = Number(FixedDecimals(point.kilometers, 1));
  return object;
}

void WriteLine(ByteSink& sink, const Json& object) {
  sink.Write(object.dump() + "\n");
}

}  // namespace

Json CityObject(const CityRecord& city) {
  Json object;
  object["number"] = city.number;
  object["name"] = city.name;
  const GeoPosition position = city.Position();
  object["latitude"] = PointDegrees(position.latitude);
  object["longitude"] = PointDegrees(position.longitude);
  return object;
}

Json LegObject(const Leg& leg) {
  Json object;
  object["origin"] = CityObject(leg.origin);
  object["destination"] = CityObject(leg.destination);
  AddFigures(leg.figures.arc_degrees, InUnits(leg.figures), object);
  object["initial_course"] = Number(CourseDecimals(leg.figures.initial_course));
  object["final_course"] = Number(CourseDecimals(leg.figures.final_course));
  object["model"] = ModelName(leg.model);
  return object;
}

Json TotalObject(const RouteTotal& total) {
  Json object;
  AddFigures(total.arc_degrees, total.in_units, object);
  object["model"] = ModelName(total.model);
  return object;
}

Json PointDegrees(double degrees) {
  return Number(ShortestDegrees(static_cast<float>(degrees)));
}

void JsonLegWriter::WriteLeg(const Leg& leg) {
  Json object = LegObject(leg);
  if (!leg.path.empty()) {
    Json& points = object["points"] = Json::array();
    for (const PathPoint& point : leg.path)
      points.push_back(PointObject(point));
  }
  WriteLine(sink_, object);
}

void JsonLegWriter::WriteTotal(const RouteTotal& total) {
  Json object;
  object["total"] = TotalObject(total);
  WriteLine(sink_, object);
}

void JsonListWriter::WriteCity(const CityRecord& city) {
  WriteLine(sink_, CityObject(city));
}

}  // namespace airdist
