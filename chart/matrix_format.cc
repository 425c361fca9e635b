#include "chart/matrix_format.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "formats/csv_field.h"
#include "formats/json_figure.h"
#include "formats/json_text.h"
#include "formats/number_text.h"
#include "formats/text_format.h"
#include "places/unit_words.h"

namespace airdist {
namespace {

// By UnitIndex: the csv format's column names and the text's words.
constexpr std::string_view kColumnNames[] = {"statute_miles", "nautical_miles",
                                             "kilometers"};
constexpr std::string_view kUnitWords[] = {"STATUTE MILES", "NAUTICAL MILES",
                                           "KILOMETERS"};

// `name` in lines of at most `width`, broken at its blanks; a word wider
// than a line is cut across lines.
std::vector<std::string> Broken(std::string_view name, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < name.size()) {
    if (name[at] == ' ') {
      ++at;
      continue;
    }
    const size_t end = std::min(name.find(' ', at), name.size());
    std::string_view word = name.substr(at, end - at);
    at = end;
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    while (word.size() > width) {
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    line = word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

void RightAligned(std::string_view text, size_t width, std::string& line) {
  line.append(width - std::min(width, text.size()), ' ');
  line += text;
}

void EndLine(std::string& line) {
  line.erase(line.find_last_not_of(' ') + 1);
  line += '\n';
}

}  // namespace

void WriteMatrixText(const MatrixTable& table, MatrixCells& cells,
                     ByteSink& sink) {
  const std::span<const CityRecord> places = table.places;
  // Every distance of the picture is as wide as its zero.
  const size_t cell = DistanceText(0, table.decimals).size();
  size_t side = 0;
  for (const CityRecord& place : places) {
    side = std::max(side, place.name.size());
  }
  // A name too long to leave room for a column is cut at the side.
  side = std::min(side, kMatrixPageColumns - cell - 1);
  const size_t across =
      std::max<size_t>(1, (kMatrixPageColumns - side) / (cell + 1));
  const size_t pages =
      std::max<size_t>(1, (places.size() + across - 1) / across);
  std::string title = table.line == LineKind::kRhumb
                          ? "RHUMB LINE DISTANCES IN "
                          : "DISTANCES IN ";
  title += kUnitWords[UnitIndex(table.unit)];
  if (table.model == Model::kWgs84) title += " ON THE ELLIPSOID";
  std::string text;
  for (size_t page = 0; page < pages && !cells.Stopped(); ++page) {
    const size_t first = page * across;
    const size_t last = std::min(places.size(), first + across);
    text = page == 0 ? "" : "\n";
    text += title;
    if (pages > 1) {
      text +=
          "  PAGE " + std::to_string(page + 1) + " OF " + std::to_string(pages);
    }
    text += '\n';
    std::vector<std::vector<std::string>> headings;
    size_t height = 0;
    for (size_t column = first; column < last; ++column) {
      headings.push_back(Broken(places[column].name, cell));
      height = std::max(height, headings.back().size());
    }
    // The names sit on the line above the numbers, short ones low.
    for (size_t row = 0; row < height; ++row) {
      std::string line(side, ' ');
      for (const std::vector<std::string>& heading : headings) {
        const size_t blank = height - heading.size();
        line += ' ';
        RightAligned(row < blank ? "" : heading[row - blank], cell, line);
      }
      EndLine(line);
      text += line;
    }
    sink.Write(text);
    for (size_t row = 0; row < places.size() && !cells.Stopped(); ++row) {
      std::string line(places[row].name.substr(0, side));
      line.resize(side, ' ');
      for (size_t column = first; column < last; ++column) {
        line += ' ';
        line += DistanceText(cells.Distance(row, column), table.decimals);
      }
      EndLine(line);
      sink.Write(line);
    }
  }
}

void WriteMatrixCsv(const MatrixTable& table, MatrixCells& cells,
                    ByteSink& sink) {
  const std::span<const CityRecord> places = table.places;
  Text line(kColumnNames[UnitIndex(table.unit)]);
  for (const CityRecord& place : places) {
    line += ',';
    AppendCsvField(place.name, line);
  }
  line += '\n';
  sink.Write(line);
  char number[kLongestNumberText];
  for (size_t row = 0; row < places.size() && !cells.Stopped(); ++row) {
    line.clear();
    AppendCsvField(places[row].name, line);
    for (size_t column = 0; column < places.size(); ++column) {
      line += ',';
      line.append(number, WriteFixedDecimals(cells.Distance(row, column),
                                             table.decimals, number));
    }
    line += '\n';
    sink.Write(line);
  }
}

void WriteMatrixJson(const MatrixTable& table, MatrixCells& cells,
                     ByteSink& sink) {
  const std::span<const CityRecord> places = table.places;
  Text line = R"({"model":")";
  line += ModelName(table.model);
  if (table.line_named) {
    line += R"(","track":")";
    line += LineName(table.line);
  }
  line += R"(","unit":")";
  line += kColumnNames[UnitIndex(table.unit)];
  line += R"(","names":[)";
  for (size_t i = 0; i < places.size(); ++i) {
    if (i > 0) line += ',';
    line += JsonText(nlohmann::ordered_json(places[i].name));
  }
  line += R"(],"rows":[)";
  sink.Write(line);
  // Room for a figure's JSON, as FigureJsonInPlace wants.
  char number[std::max<size_t>(kLongestNumberText, 32)];
  for (size_t row = 0; row < places.size() && !cells.Stopped(); ++row) {
    line = row == 0 ? "[" : ",[";
    for (size_t column = 0; column < places.size(); ++column) {
      if (column > 0) line += ',';
      char* const end = WriteFixedDecimals(cells.Distance(row, column),
                                           table.decimals, number);
      line.append(number, FigureJsonInPlace(number, end, table.decimals));
    }
    line += ']';
    sink.Write(line);
  }
  sink.Write("]}\n");
}

}  // namespace airdist
