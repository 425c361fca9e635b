#include "cli/csv_format.h"

#include <cstddef>
#include <string>

#include "cli/figures.h"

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
      "statute_miles,nautical_miles,kilometers\n");
}

void CsvLegWriter::WriteLeg(const Leg& leg) {
  sink_.Write(
      std::to_string(leg.origin.number) + "," + CsvField(leg.origin.name) +
      "," + std::to_string(leg.destination.number) + "," +
      CsvField(leg.destination.name) +
      Figures(leg.distances.arc_degrees, leg.distances.in_units) + "\n");
}

void CsvLegWriter::WriteTotal(const RouteTotal& total) {
  sink_.Write(",TOTAL,,TOTAL" + Figures(total.arc_degrees, total.in_units) +
              "\n");
}

void CsvListWriter::Begin() { sink_.Write("number,name,latitude,longitude\n"); }

void CsvListWriter::WriteCity(const NumberedCity& city) {
  sink_.Write(std::to_string(city.number) + "," + CsvField(city.name) + "," +
              ShortestDegrees(city.latitude) + "," +
              ShortestDegrees(-city.longitude) + "\n");
}

}  // namespace airdist
