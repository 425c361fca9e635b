#include "formats/csv_format.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

#include "formats/number_text.h"

namespace airdist {
namespace {

// Whether a field holds a comma, a quote, a CR or an LF. A loop of its
// own: find_first_of looks each byte up in the set by a call.
bool NeedsQuotes(std::string_view field) {
  for (const char c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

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

// A row's number; nothing for a position, which has none.
void AppendNumber(const CityRecord& city, Text& line) {
  switch (city.kind) {
    case PlaceKind::kRow:
      AppendWhole(city.number, line);
      break;
    case PlaceKind::kPosition:
      break;
  }
}

// AppendNumber written at `out`; returns its end.
char* WriteNumber(const CityRecord& city, char* out) {
  switch (city.kind) {
    case PlaceKind::kRow:
      return WriteWholeNumber(city.number, out);
    case PlaceKind::kPosition:
      break;
  }
  return out;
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

char* WriteCsvField(std::string_view field, char* out) {
  if (!NeedsQuotes(field)) {
    return std::copy(field.begin(), field.end(), out);
  }
  *out++ = '"';
  for (const char c : field) {
    if (c == '"') *out++ = '"';
    *out++ = c;
  }
  *out++ = '"';
  return out;
}

void AppendCsvField(std::string_view field, Text& line) {
  if (!NeedsQuotes(field)) {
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
  const Text& origin = leg.origin.name;
  const Text& destination = leg.destination.name;
  // A leg's row written in place, each field at most as long as its
  // writer's room: every name quoted with every byte doubled at worst.
  constexpr size_t kFieldsBesideNames =
      24 + 2 * 12 + 5 * kLongestNumberText + 2 * kLongestNumberText + 32;
  char* const row = row_.Room(kFieldsBesideNames +
                              2 * (origin.size() + destination.size() + 2));
  char* p = row;
  if (lines_) {
    p = std::to_chars(p, p + 24, leg.line).ptr;
    *p++ = ',';
  }
  p = WriteNumber(leg.origin, p);
  *p++ = ',';
  p = WriteCsvField(origin, p);
  *p++ = ',';
  p = WriteNumber(leg.destination, p);
  *p++ = ',';
  p = WriteCsvField(destination, p);
  *p++ = ',';
  p = WriteFixedDecimals(leg.figures.arc_degrees, 4, p);
  // The fields themselves, not InUnits' copy of them.
  for (const long double* value :
       {&leg.figures.statute_miles, &leg.figures.nautical_miles,
        &leg.figures.kilometers}) {
    *p++ = ',';
    p = WriteFixedDecimals(*value, decimals_, p);
  }
  *p++ = ',';
  p = WriteCourseDecimals(leg.figures.initial_course, decimals_, p);
  *p++ = ',';
  p = WriteCourseDecimals(leg.figures.final_course, decimals_, p);
  *p++ = ',';
  p = std::copy(model.begin(), model.end(), p);
  if (points_) p = std::copy_n(kNoPoint, sizeof kNoPoint - 1, p);
  // The error field, empty: the line was good.
  if (lines_) *p++ = ',';
  *p++ = '\n';
  if (leg.path.empty()) {
    sink_.Write({row, static_cast<size_t>(p - row)});
    return;
  }
  line_.assign(row, p);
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
