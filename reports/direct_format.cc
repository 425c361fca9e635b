#include "reports/direct_format.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "distance/rhumb.h"
#include "formats/csv_format.h"
#include "formats/geojson_format.h"
#include "formats/json_format.h"
#include "formats/json_text.h"
#include "formats/leg_fields.h"
#include "formats/number_text.h"
#include "formats/text_format.h"
#include "places/airport_place.h"
#include "places/position_text.h"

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

// The courses and distances with `decimals` places, as the inverse
// problem's; the arc keeps its four.
Json DirectObject(const DirectLeg& leg, int decimals) {
  Json object;
  object["origin"] = CityObject(leg.origin);
  object["course"] =
      Json::parse(FigureJson(CourseDecimals(leg.course, decimals)));
  object["arc_degrees"] =
      Json::parse(FigureJson(FixedDecimals(leg.solution.arc_degrees, 4)));
  for (size_t i = 0; i < leg.units.size(); ++i) {
    object[std::string(kUnitFieldNames[leg.units.Index(i)])] = Json::parse(
        FigureJson(FixedDecimals(leg.in_units[leg.units.Index(i)], decimals)));
  }
  object["reached"] = CityObject(leg.reached);
  object["final_course"] = Json::parse(
      FigureJson(CourseDecimals(leg.solution.final_course, decimals)));
  object["model"] = ModelName(leg.model);
  if (leg.track.named) object["track"] = LineName(leg.track.kind);
  return object;
}

Text DirectText(const DirectLeg& leg, int decimals) {
  Text text =
      "FROM " + NameWithWords(leg.origin) + " GOING " +
      CourseDecimals(leg.course, decimals) + " FOR " +
      FixedDecimals(leg.length.value, decimals) + " " +
      UnitWords(leg.length.unit) +
      (leg.track.kind == LineKind::kRhumb ? " ALONG THE RHUMB LINE" : "") +
      (leg.model == Model::kWgs84 ? " ON THE ELLIPSOID:\n" : ":\n");
  text += "REACHED " + HemispheresText(leg.reached.Position()) +
          "  FINAL COURSE " +
          CourseDecimals(leg.solution.final_course, decimals) + "\n";
  text += UnitsLine(leg.in_units, decimals, leg.units) + "\n";
  return text;
}

Text DirectCsv(const DirectLeg& leg, int decimals) {
  Text line = "origin_number,origin,course,arc_degrees,";
  for (size_t i = 0; i < leg.units.size(); ++i) {
    line += kUnitFieldNames[leg.units.Index(i)];
    line += ',';
  }
  line += "reached,reached_latitude,reached_longitude,final_course,model";
  line += leg.track.named ? ",track\n" : "\n";
  switch (leg.origin.kind) {
    case PlaceKind::kRow:
      line += std::to_string(leg.origin.number);
      break;
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      break;  // a position has no number, nor an airport a row's
  }
  line += ',' + CsvField(leg.origin.name) + ',' +
          CourseDecimals(leg.course, decimals) + ',' +
          FixedDecimals(leg.solution.arc_degrees, 4);
  for (size_t i = 0; i < leg.units.size(); ++i) {
    line += ',' + FixedDecimals(leg.in_units[leg.units.Index(i)], decimals);
  }
  const GeoPosition reached = leg.reached.Position();
  line += ',' + CsvField(leg.reached.name) + ',' +
          ShortestDegrees(static_cast<float>(reached.latitude)) + ',' +
          ShortestDegrees(static_cast<float>(reached.longitude)) + ',' +
          CourseDecimals(leg.solution.final_course, decimals) + ',' +
          Text(ModelName(leg.model));
  if (leg.track.named) line += "," + Text(LineName(leg.track.kind));
  return line + '\n';
}

void DirectGeoJson(const DirectLeg& leg, int decimals, ByteSink& sink) {
  FeatureStream features(sink);
  features.Open();
  features.City(leg.origin);
  features.City(leg.reached);
  LonLatBox box;
  Json geometry = LegGeometry(leg.path, leg.model, box, leg.track.kind);
  features.Line(std::move(geometry), DirectObject(leg, decimals), box);
  features.Close("");
}

}  // namespace

long double DirectKilometers(Model model, const Length& length) {
  return InModelUnits(model, length).back();
}

long StepPoints(long double kilometers, double step_kilometers) {
  // As the inverse problem's path: a point closer to the end than a
  // millionth of a step is the end itself, put off by rounding.
  const long double last = kilometers - step_kilometers * 1e-6L;
  long count = 2;  // the start and the end
  for (long i = 1; i * static_cast<long double>(step_kilometers) < last &&
                   count <= kMostPoints;
       ++i) {
    ++count;
  }
  return count;
}

DirectLeg MeasureDirect(Model model, const CityRecord& origin,
                        long double course, const Length& length, int points,
                        double step_kilometers, const AngleConstants& angles,
                        Track track) {
  DirectLeg leg;
  leg.origin = origin;
  leg.model = model;
  leg.track = track;
  leg.course = course;
  leg.length = length;
  const auto solve = [&](const Length& part) {
    return track.kind == LineKind::kRhumb
               ? SolveRhumbDirect(model, origin.Stored(), course, part, angles)
                     .solution
               : SolveDirect(model, origin.Stored(), course, part, angles);
  };
  leg.solution = solve(length);
  leg.reached = PositionRecord(leg.solution.reached);
  leg.in_units = InModelUnits(model, length);
  const long double kilometers = leg.in_units.back();
  if (step_kilometers > 0) {
    points = static_cast<int>(StepPoints(kilometers, step_kilometers));
  }
  for (int i = 0; points >= 2 && i < points; ++i) {
    // The share of the length at point i: by the step, or in equal parts.
    const long double share =
        step_kilometers > 0
            ? static_cast<long double>(i) * step_kilometers / kilometers
            : static_cast<long double>(i) /
                  static_cast<long double>(points - 1);
    const bool last = i + 1 == points;
    const GeoPosition at =
        last ? leg.solution.reached
             : solve(Length{length.value * share, length.unit}).reached;
    leg.path.push_back(
        {i, at.latitude, at.longitude,
         static_cast<double>(last ? kilometers : kilometers * share)});
  }
  return leg;
}

void WriteDirectText(const DirectLeg& leg, int decimals, ByteSink& sink) {
  sink.Write(DirectText(leg, decimals));
}

void WriteDirectCsv(const DirectLeg& leg, int decimals, ByteSink& sink) {
  sink.Write(DirectCsv(leg, decimals));
}

void WriteDirectJson(const DirectLeg& leg, int decimals, ByteSink& sink) {
  sink.Write(JsonText(DirectObject(leg, decimals)) + "\n");
}

void WriteDirectGeoJson(const DirectLeg& leg, int decimals, ByteSink& sink) {
  DirectGeoJson(leg, decimals, sink);
}

}  // namespace airdist
