#include "cli/direct_format.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/csv_format.h"
#include "cli/geojson_format.h"
#include "cli/json_format.h"
#include "cli/number_text.h"
#include "cli/position_text.h"
#include "cli/text_format.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

// The words of each unit, as the text format's distances have them.
const char* UnitWords(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::kStatuteMiles:
      return "STATUTE MILES";
    case LengthUnit::kNauticalMiles:
      return "NAUTICAL MILES";
    case LengthUnit::kKilometers:
      break;
  }
  return "KILOMETERS";
}

std::array<long double, kDistanceUnits.size()> InModelUnits(
    Model model, const Length& length) {
  std::array<long double, kDistanceUnits.size()> values{};
  if (model == Model::kSphere) {
    const long double arc = SphereArcDegrees(length);
    for (size_t i = 0; i < values.size(); ++i) {
      values[i] = arc * static_cast<long double>(kDistanceUnits[i].per_degree);
    }
  } else {
    const long double meters = EllipsoidMeters(length);
    values = {meters / 1609.344L, meters / 1852.0L, meters / 1000.0L};
  }
  return values;
}

Json DirectObject(const DirectLeg& leg) {
  static constexpr const char* kUnitKeys[] = {"statute_miles", "nautical_miles",
                                              "kilometers"};
  Json object;
  object["origin"] = CityObject(leg.origin);
  object["course"] = Json::parse(FigureJson(CourseDecimals(leg.course)));
  object["arc_degrees"] =
      Json::parse(FigureJson(FixedDecimals(leg.solution.arc_degrees, 4)));
  for (size_t i = 0; i < leg.in_units.size(); ++i) {
    object[kUnitKeys[i]] =
        Json::parse(FigureJson(FixedDecimals(leg.in_units[i], 1)));
  }
  object["reached"] = CityObject(leg.reached);
  object["final_course"] =
      Json::parse(FigureJson(CourseDecimals(leg.solution.final_course)));
  object["model"] = ModelName(leg.model);
  return object;
}

Text DirectText(const DirectLeg& leg) {
  Text text = "FROM " + leg.origin.name + " GOING " +
              CourseDecimals(leg.course) + " FOR " +
              FixedDecimals(leg.length.value, 1) + " " +
              UnitWords(leg.length.unit) +
              (leg.model == Model::kWgs84 ? " ON THE ELLIPSOID:\n" : ":\n");
  text += "REACHED " + HemispheresText(leg.reached.Position()) +
          "  FINAL COURSE " + CourseDecimals(leg.solution.final_course) + "\n";
  text += UnitsLine(leg.in_units) + "\n";
  return text;
}

Text DirectCsv(const DirectLeg& leg) {
  Text line =
      "origin_number,origin,course,arc_degrees,statute_miles,nautical_miles,"
      "kilometers,reached,reached_latitude,reached_longitude,final_course,"
      "model\n";
  if (leg.origin.number != 0) line += std::to_string(leg.origin.number);
  line += ',' + CsvField(leg.origin.name) + ',' + CourseDecimals(leg.course) +
          ',' + FixedDecimals(leg.solution.arc_degrees, 4);
  for (const long double value : leg.in_units) {
    line += ',' + FixedDecimals(value, 1);
  }
  const GeoPosition reached = leg.reached.Position();
  line += ',' + CsvField(leg.reached.name) + ',' +
          ShortestDegrees(static_cast<float>(reached.latitude)) + ',' +
          ShortestDegrees(static_cast<float>(reached.longitude)) + ',' +
          CourseDecimals(leg.solution.final_course) + ',' +
          Text(ModelName(leg.model)) + '\n';
  return line;
}

void DirectGeoJson(const DirectLeg& leg, ByteSink& sink) {
  FeatureStream features(sink);
  features.Open();
  features.City(leg.origin);
  features.City(leg.reached);
  LonLatBox box;
  Json geometry = LegGeometry(leg.path, leg.model, box);
  features.Line(std::move(geometry), DirectObject(leg), box);
  features.Close("");
}

}  // namespace

DirectLeg MeasureDirect(Model model, const CityRecord& origin,
                        long double course, const Length& length, int points,
                        const AngleConstants& angles) {
  DirectLeg leg;
  leg.origin = origin;
  leg.model = model;
  leg.course = course;
  leg.length = length;
  leg.solution = SolveDirect(model, origin, course, length, angles);
  leg.reached = PositionRecord(leg.solution.reached);
  leg.in_units = InModelUnits(model, length);
  const long double kilometers = leg.in_units.back();
  for (int i = 0; points >= 2 && i < points; ++i) {
    const long double share =
        static_cast<long double>(i) / static_cast<long double>(points - 1);
    const GeoPosition at =
        i + 1 == points
            ? leg.solution.reached
            : SolveDirect(model, origin, course,
                          Length{length.value * share, length.unit}, angles)
                  .reached;
    leg.path.push_back({i, at.latitude, at.longitude,
                        static_cast<double>(kilometers * share)});
  }
  return leg;
}

void WriteDirect(Format format, const DirectLeg& leg, ByteSink& sink) {
  switch (format) {
    case Format::kText:
      sink.Write(DirectText(leg));
      return;
    case Format::kCsv:
      sink.Write(DirectCsv(leg));
      return;
    case Format::kJson:
      sink.Write(DirectObject(leg).dump() + "\n");
      return;
    case Format::kGeoJson:
      DirectGeoJson(leg, sink);
      return;
    case Format::kSvg:
      break;  // turned down by the options
  }
}

}  // namespace airdist
