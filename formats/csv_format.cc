#include "formats/csv_format.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <type_traits>

#include "airports/airport_table.h"
#include "formats/csv_columns.h"
#include "formats/leg_fields.h"
#include "formats/number_text.h"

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

// A row's number; nothing for a position or an airport, which have none
// (the airport's name column holds its code).
void AppendNumber(const CityRecord& city, Text& line) {
  switch (city.kind) {
    case PlaceKind::kRow:
      AppendWhole(city.number, line);
      break;
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      break;
  }
}

// AppendNumber written at `out`; returns its end.
char* WriteNumber(const CityRecord& city, char* out) {
  switch (city.kind) {
    case PlaceKind::kRow:
      return WriteWholeNumber(city.number, out);
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      break;
  }
  return out;
}

void AppendLine(long line, Text& text) {
  char digits[24];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
}

}  // namespace

void CsvLegWriter::Begin() {
  sink_.Write(CsvHeader(lines_, points_, units_, track_));
}

void CsvLegWriter::WriteLeg(const Leg& leg) {
  const std::string_view model = ModelName(leg.model);
  const std::string_view track = LineName(leg.track.kind);
  const Text& origin = leg.origin.name;
  const Text& destination = leg.destination.name;
  // A leg's row written in place, each field at most as long as its
  // writer's room: every name quoted with every byte doubled at worst.
  constexpr size_t kFieldsBesideNames =
      24 + 2 * 12 + 5 * kLongestNumberText + 2 * kLongestNumberText + 48;
  char* const row = row_.Room(kFieldsBesideNames +
                              2 * (origin.size() + destination.size() + 2));
  const LegFigures& f = leg.figures;
  const int d = decimals_;
  char* const end = WriteRow(
      lines_, points_, units_.size(), track_,
      [&](auto column, char* p) {
        switch (column()) {
          case Column::kLine:
            return std::to_chars(p, p + 24, leg.line).ptr;
          case Column::kOriginNumber:
            return WriteNumber(leg.origin, p);
          case Column::kOrigin:
            return WriteCsvField(origin, p);
          case Column::kDestinationNumber:
            return WriteNumber(leg.destination, p);
          case Column::kDestination:
            return WriteCsvField(destination, p);
          case Column::kArcDegrees:
            return WriteFixedDecimals(f.arc_degrees, 4, p);
          case Column::kFirstUnit:
            return WriteFixedDecimals(UnitFigure(f, units_.Index(0)), d, p);
          case Column::kSecondUnit:
            return WriteFixedDecimals(UnitFigure(f, units_.Index(1)), d, p);
          case Column::kThirdUnit:
            return WriteFixedDecimals(UnitFigure(f, units_.Index(2)), d, p);
          case Column::kInitialCourse:
            return WriteCourseDecimals(f.initial_course, d, p);
          case Column::kFinalCourse:
            return WriteCourseDecimals(f.final_course, d, p);
          case Column::kModel:
            return std::copy(model.begin(), model.end(), p);
          case Column::kTrack:
            return std::copy(track.begin(), track.end(), p);
          default:  // the point's fields, and the error's: empty
            return p;
        }
      },
      row);
  if (leg.path.empty()) {
    sink_.Write({row, static_cast<size_t>(end - row)});
    return;
  }
  line_.assign(row, end);
  for (const PathPoint& point : leg.path) {
    AppendRow(
        lines_, points_, units_.size(), track_,
        [&](Column column, Text& line) {
          switch (column) {
            case Column::kLine:
              return AppendLine(leg.line, line);
            case Column::kOriginNumber:
              return AppendNumber(leg.origin, line);
            case Column::kOrigin:
              return AppendCsvField(origin, line);
            case Column::kDestinationNumber:
              return AppendNumber(leg.destination, line);
            case Column::kDestination:
              return AppendCsvField(destination, line);
            case Column::kModel:
              line += model;
              return;
            case Column::kTrack:
              line += track;
              return;
            case Column::kPoint:
              return AppendWhole(point.index + 1, line);
            case Column::kLatitude:
              line += ShortestDegrees(static_cast<float>(point.latitude));
              return;
            case Column::kLongitude:
              line += ShortestDegrees(static_cast<float>(point.longitude));
              return;
            case Column::kPointKilometers:
              return AppendFixed(KilometersInUnit(point.kilometers, leg.model,
                                                  units_.AlongIndex()),
                                 decimals_, line);
            default:  // the leg's figures, and the error: empty
              return;
          }
        },
        line_);
  }
  sink_.Write(line_);
}

void CsvLegWriter::WriteTotal(const RouteTotal& total) {
  line_.clear();
  AppendRow(
      lines_, points_, units_.size(), track_,
      [&](Column column, Text& line) {
        switch (column) {
          case Column::kLine:
            return AppendLine(total.line, line);
          case Column::kOrigin:
          case Column::kDestination:
            line += "TOTAL";
            return;
          case Column::kArcDegrees:
            return AppendFixed(total.arc_degrees, 4, line);
          case Column::kFirstUnit:
            return AppendFixed(total.in_units[units_.Index(0)], decimals_,
                               line);
          case Column::kSecondUnit:
            return AppendFixed(total.in_units[units_.Index(1)], decimals_,
                               line);
          case Column::kThirdUnit:
            return AppendFixed(total.in_units[units_.Index(2)], decimals_,
                               line);
          case Column::kModel:
            line += ModelName(total.model);
            return;
          case Column::kTrack:
            line += LineName(total.track.kind);
            return;
          default:  // numbers, courses, points and the error: empty
            return;
        }
      },
      line_);
  sink_.Write(line_);
}

void CsvLegWriter::WriteError(long line, std::string_view message) {
  if (!lines_) return;
  line_.clear();
  // Every field empty but the line's and the error's.
  AppendRow(
      lines_, points_, units_.size(), track_,
      [&](Column column, Text& text) {
        if (column == Column::kLine) AppendLine(line, text);
        if (column == Column::kError) AppendCsvField(message, text);
      },
      line_);
  sink_.Write(line_);
}

void CsvListWriter::Begin() { sink_.Write("number,name,latitude,longitude\n"); }

void CsvListWriter::BeginAirports() {
  sink_.Write("iata,icao,name,city,country,latitude,longitude,kind\n");
}

void CsvListWriter::WriteCity(const CityRecord& city) {
  const GeoPosition position = city.Position();
  const Text degrees = ShortestDegrees(static_cast<float>(position.latitude)) +
                       "," +
                       ShortestDegrees(static_cast<float>(position.longitude));
  switch (city.kind) {
    case PlaceKind::kRow:
    case PlaceKind::kPosition:
      break;
    case PlaceKind::kAirport: {
      const Airport a = BuiltInAirports().Record(city.number);
      sink_.Write(Text(a.iata) + "," + Text(a.icao) + "," +
                  CsvField(Text(a.name)) + "," + CsvField(Text(a.city)) + "," +
                  Text(a.country) + "," + degrees + "," +
                  Text(AirportKindName(a.kind)) + "\n");
      return;
    }
  }
  sink_.Write(std::to_string(city.number) + "," + CsvField(city.name) + "," +
              degrees + "\n");
}

}  // namespace airdist
