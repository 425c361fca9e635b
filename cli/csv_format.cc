#include "cli/csv_format.h"

#include <charconv>
#include <cstddef>
#include <string>

#include "cli/number_text.h"

namespace airdist {
namespace {

void AppendFixed(long double value, int places, Text& line) {
  char text[kLongestNumberText];
  line.append(text, WriteFixedDecimals(value, places, text));
}

void AppendWhole(int value, Text& line) {
  char text[16];
  line.append(text, WriteWholeNumber(value, text));
}

// The arc and the distances: ",50.0829,3461.4,3007.9,5569.4".
template <typename Values>
void AppendFigures(long double arc_degrees, const Values& in_units,
                   int decimals, Text& line) {
  line += ',';
  AppendFixed(arc_degrees, 4, line);
  for (const long double value : in_units) {
    line += ',';
    AppendFixed(value, decimals, line);
  }
}

void AppendCourse(long double course, int decimals, Text& line) {
  char text[kLongestNumberText];
  line.append(text, WriteCourseDecimals(course, decimals, text));
}

// A row's number; nothing for a position, which has none.
void AppendNumber(const CityRecord& city, Text& line) {
  if (city.number != 0) AppendWhole(city.number, line);
}

// The fields before the figures: "167,LONDON,218,PARIS".
void AppendCities(const Leg& leg, Text& line) {
  AppendNumber(leg.origin, line);
  line += ',';
  AppendCsvField(leg.origin.name, line);
  line += ',';
  AppendNumber(leg.destination, line);
  line += ',';
  AppendCsvField(leg.destination.name, line);
}

// The empty point fields of a leg's and a total's rows.
constexpr char kNoPoint[] = ",,,,";

// The fields of a leg's row after the cities: the figures and the model.
constexpr size_t kFiguresAndModel = 7;

}  // namespace

Text CsvField(std::string_view field) {
  Text text;
  AppendCsvField(field, text);
  return text;
}

void AppendCsvField(std::string_view field, Text& line) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += field;
    return;
  }
  line += '"';
  for (const char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

void CsvLegWriter::Begin() {
  if (lines_) sink_.Write("line,");
  sink_.Write(
      "origin_number,origin,destination_number,destination,arc_degrees,"
      "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
      "model");
  if (points_) sink_.Write(",point,latitude,longitude,point_kilometers");
  sink_.Write(lines_ ? ",error\n" : "\n");
}

void CsvLegWriter::StartRow(long line) {
  if (!lines_) return;
  char text[24];
  line_.append(text, std::to_chars(text, text + sizeof text, line).ptr);
  line_ += ',';
}

void CsvLegWriter::EndRow() {
  // The error field, empty: the line was good.
  line_ += lines_ ? ",\n" : "\n";
}

void CsvLegWriter::WriteLeg(const Leg& leg) {
  const std::string_view model = ModelName(leg.model);
  line_.clear();
  StartRow(leg.line);
  AppendCities(leg, line_);
  AppendFigures(leg.figures.arc_degrees, InUnits(leg.figures), decimals_,
                line_);
  line_ += ',';
  AppendCourse(leg.figures.initial_course, decimals_, line_);
  line_ += ',';
  AppendCourse(leg.figures.final_course, decimals_, line_);
  line_ += ',';
  line_ += model;
  if (points_) line_ += kNoPoint;
  EndRow();
  for (const PathPoint& point : leg.path) {
    StartRow(leg.line);
    AppendCities(leg, line_);
    line_ += ",,,,,,,";
    line_ += model;
    line_ += ',';
    AppendWhole(point.index + 1, line_);
    line_ += ',';
    line_ += ShortestDegrees(static_cast<float>(point.latitude));
    line_ += ',';
    line_ += ShortestDegrees(static_cast<float>(point.longitude));
    line_ += ',';
    AppendFixed(point.kilometers, decimals_, line_);
    EndRow();
  }
  sink_.Write(line_);
}

void CsvLegWriter::WriteTotal(const RouteTotal& total) {
  line_.clear();
  StartRow(total.line);
  line_ += ",TOTAL,,TOTAL";
  AppendFigures(total.arc_degrees, total.in_units, decimals_, line_);
  line_ += ",,,";
  line_ += ModelName(total.model);
  if (points_) line_ += kNoPoint;
  EndRow();
  sink_.Write(line_);
}

void CsvLegWriter::WriteError(long line, std::string_view message) {
  if (!lines_) return;
  line_.clear();
  StartRow(line);
  // The four fields of the cities, the figures and the model and the
  // point's, all empty, each ended by its comma.
  line_.append(4 + kFiguresAndModel + (points_ ? 4 : 0), ',');
  AppendCsvField(message, line_);
  line_ += '\n';
  sink_.Write(line_);
}

void CsvListWriter::Begin() { sink_.Write("number,name,latitude,longitude\n"); }

void CsvListWriter::WriteCity(const CityRecord& city) {
  const GeoPosition position = city.Position();
  sink_.Write(std::to_string(city.number) + "," + CsvField(city.name) + "," +
              ShortestDegrees(static_cast<float>(position.latitude)) + "," +
              ShortestDegrees(static_cast<float>(position.longitude)) + "\n");
}

}  // namespace airdist
