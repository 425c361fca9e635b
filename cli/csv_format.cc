#include "cli/csv_format.h"

#include <cstddef>
#include <string>

#include "cli/number_text.h"

namespace airdist {
namespace {

// The arc and the distances: ",50.0829,3461.4,3007.9,5569.4".
template <typename Values>
Text Figures(long double arc_degrees, const Values& in_units) {
  Text text = "," + FixedDecimals(arc_degrees, 4);
  for (const long double value : in_units)
    text += "," + FixedDecimals(value, 1);
  return text;
}

// The fields before the figures: "167,LONDON,218,PARIS".
Text Cities(const Leg& leg) {
  return std::to_string(leg.origin.number) + "," + CsvField(leg.origin.name) +
         "," + std::to_string(leg.destination.number) + "," +
         CsvField(leg.destination.name);
}

// The empty point fields of a leg's and a total's rows.
constexpr char kNoPoint[] = ",,,,";

}  // namespace

Text CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    return Text(field);
  }
  Text quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void CsvLegWriter::Begin() {
  sink_.Write(
      "origin_number,origin,destination_number,destination,arc_degrees,"
      "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
      "model");
  sink_.Write(points_ ? ",point,latitude,longitude,point_kilometers\n" : "\n");
}

void CsvLegWriter::WriteLeg(const Leg& leg) {
  const Text cities = Cities(leg);
  const Text model(ModelName(leg.model));
  Text text = cities + Figures(leg.figures.arc_degrees, InUnits(leg.figures)) +
              "," + CourseDecimals(leg.figures.initial_course) + "," +
              CourseDecimals(leg.figures.final_course) + "," + model +
              (points_ ? kNoPoint : "") + "\n";
  for (const PathPoint& point : leg.path) {
    text += cities + ",,,,,,," + model + "," + std::to_string(point.index + 1) +
            "," + ShortestDegrees(static_cast<float>(point.latitude)) + "," +
            ShortestDegrees(static_cast<float>(point.longitude)) + "," +
            FixedDecimals(point.kilometers, 1) + "\n";
  }
  sink_.Write(text);
}

void CsvLegWriter::WriteTotal(const RouteTotal& total) {
  sink_.Write(",TOTAL,,TOTAL" + Figures(total.arc_degrees, total.in_units) +
              ",,," + Text(ModelName(total.model)) + (points_ ? kNoPoint : "") +
              "\n");
}

void CsvListWriter::Begin() { sink_.Write("number,name,latitude,longitude\n"); }

void CsvListWriter::WriteCity(const CityRecord& city) {
  const GeoPosition position = city.Position();
  sink_.Write(std::to_string(city.number) + "," + CsvField(city.name) + "," +
              ShortestDegrees(static_cast<float>(position.latitude)) + "," +
              ShortestDegrees(static_cast<float>(position.longitude)) + "\n");
}

}  // namespace airdist
