#include "chart/matrix_format.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formats/number_text.h"
#include "formats/text_format.h"
#include "places/position_text.h"
#include "testing/cities/table_city.h"
#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

// Each cell its own number, so that a misplaced one shows: from i to j,
// 1000 i + j + 0.25 (0.25 where i is j), up to 19,999.25.
class NumberedCells : public MatrixCells {
 public:
  long double Distance(size_t from, size_t to) override {
    ++asked;
    return from == to ? 0.25L
                      : static_cast<long double>(1000 * from + to) + 0.25L;
  }
  bool Stopped() const override { return asked >= stop_after; }

  size_t asked = 0;
  size_t stop_after = static_cast<size_t>(-1);
};

std::vector<CityRecord> Places(size_t count) {
  // The longest names of the table and a position's, among short ones.
  const std::vector<CityRecord> some = {
      TableCity("LONDON"),         TableCity("NEW YORK JFK"),
      TableCity("RIO DE JANEIRO"), PositionRecord({-33.868820, 151.209290}),
      TableCity("PARIS"),
  };
  std::vector<CityRecord> places;
  for (size_t i = 0; i < count; ++i) places.push_back(some[i % some.size()]);
  return places;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every page within 80 columns, and every cell once, where it belongs:
// read back from the pages, row by row and column block by block.
TEST(MatrixFormatTest, TextPagesFitAndHoldEveryCellOnce) {
  for (const size_t count : {size_t{1}, size_t{7}, size_t{20}}) {
    for (int decimals = 0; decimals <= 9; ++decimals) {
      const std::vector<CityRecord> places = Places(count);
      RecordingSink sink;
      NumberedCells cells;
      WriteMatrixText(
          {places, Model::kSphere, LengthUnit::kKilometers, decimals}, cells,
          sink);
      EXPECT_EQ(cells.asked, count * count);
      std::map<std::pair<size_t, size_t>, std::string> found;
      size_t row = 0;
      size_t first_column = 0;
      size_t columns = 0;
      size_t pages = 0;
      for (const std::string& line : LinesOf(sink.bytes())) {
        EXPECT_LE(line.size(), kMatrixPageColumns) << line;
        EXPECT_NE(line.back(), ' ') << line;
        if (line.rfind("DISTANCES IN KILOMETERS", 0) == 0) {
          first_column += columns;
          ++pages;
          row = 0;
          continue;
        }
        if (row >= count || line.empty()) continue;
        // A row begins with its place's name; the headings do not.
        if (line.rfind(places[row].name, 0) != 0 ||
            line.find_first_of("0123456789", places[row].name.size()) ==
                std::string::npos) {
          continue;
        }
        std::istringstream cells_of(line.substr(places[row].name.size()));
        columns = 0;
        for (std::string cell; cells_of >> cell; ++columns) {
          found[{row, first_column + columns}] = cell;
        }
        ++row;
      }
      ASSERT_EQ(found.size(), count * count) << count << " " << decimals;
      for (const auto& [where, cell] : found) {
        NumberedCells expected;
        const std::string text = DistanceText(
            expected.Distance(where.first, where.second), decimals);
        EXPECT_EQ(cell, text.substr(text.find_first_not_of(' ')));
      }
      EXPECT_GE(pages, 1u);
    }
  }
}

TEST(MatrixFormatTest, TextHasAPrintedChartsLayout) {
  const std::vector<CityRecord> places = {TableCity("LONDON"),
                                          TableCity("NEW YORK JFK")};
  RecordingSink sink;
  NumberedCells cells;
  WriteMatrixText({places, Model::kWgs84, LengthUnit::kStatuteMiles, 1}, cells,
                  sink);
  const std::vector<std::string> lines = LinesOf(sink.bytes());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "DISTANCES IN STATUTE MILES ON THE ELLIPSOID");
  // The side as wide as the longest name, each cell a blank and the
  // picture's eight columns.
  EXPECT_EQ(lines[1], "                      NEW YORK");
  EXPECT_EQ(lines[2], "               LONDON      JFK");
  EXPECT_EQ(lines[3], "LONDON            0.3      1.3");
  EXPECT_EQ(lines[4], "NEW YORK JFK  1,000.3      0.3");
}

TEST(MatrixFormatTest, TextPagesAreNumberedAndParted) {
  const std::vector<CityRecord> places = Places(20);
  RecordingSink sink;
  NumberedCells cells;
  WriteMatrixText({places, Model::kSphere, LengthUnit::kNauticalMiles, 1},
                  cells, sink);
  // Nineteen columns of names (the position's), then six columns of nine:
  // four pages of the twenty.
  const std::vector<std::string> lines = LinesOf(sink.bytes());
  std::vector<std::string> titles;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("DISTANCES", 0) == 0) {
      titles.push_back(lines[i]);
      if (i > 0) {
        EXPECT_EQ(lines[i - 1], "");
      }
    }
  }
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "DISTANCES IN NAUTICAL MILES  PAGE 1 OF 4",
                        "DISTANCES IN NAUTICAL MILES  PAGE 2 OF 4",
                        "DISTANCES IN NAUTICAL MILES  PAGE 3 OF 4",
                        "DISTANCES IN NAUTICAL MILES  PAGE 4 OF 4"}));
}

TEST(MatrixFormatTest, CsvQuotesNamesAsTheCsvFormatDoes) {
  CityRecord odd = TableCity("LONDON");
  odd.name = "A \"B\", C";
  const std::vector<CityRecord> places = {odd, TableCity("PARIS")};
  RecordingSink sink;
  NumberedCells cells;
  WriteMatrixCsv({places, Model::kSphere, LengthUnit::kKilometers, 2}, cells,
                 sink);
  EXPECT_EQ(sink.bytes(),
            "kilometers,\"A \"\"B\"\", C\",PARIS\n"
            "\"A \"\"B\"\", C\",0.25,1.25\n"
            "PARIS,1000.25,0.25\n");
}

TEST(MatrixFormatTest, JsonIsOneObject) {
  CityRecord odd = TableCity("LONDON");
  odd.name = "A \"B\"\\";
  const std::vector<CityRecord> places = {odd, TableCity("PARIS")};
  RecordingSink sink;
  NumberedCells cells;
  WriteMatrixJson({places, Model::kWgs84, LengthUnit::kStatuteMiles, 0}, cells,
                  sink);
  EXPECT_EQ(sink.bytes(),
            "{\"model\":\"wgs84\",\"unit\":\"statute_miles\",\"names\":"
            "[\"A \\\"B\\\"\\\\\",\"PARIS\"],\"rows\":[[0,1],[1000,0]]}\n");
  EXPECT_TRUE(nlohmann::json::parse(sink.bytes()).is_object());
}

// A table of rhumb lines says so in its title; the json names the line
// only where --line did, as the other formats do.
TEST(MatrixFormatTest, ARhumbLinesTableSaysSo) {
  const std::vector<CityRecord> places = {TableCity("LONDON"),
                                          TableCity("PARIS")};
  NumberedCells cells;
  RecordingSink text;
  WriteMatrixText({places, Model::kSphere, LengthUnit::kKilometers, 1,
                   LineKind::kRhumb, true},
                  cells, text);
  EXPECT_EQ(LinesOf(text.bytes())[0], "RHUMB LINE DISTANCES IN KILOMETERS");
  RecordingSink named;
  WriteMatrixJson({places, Model::kSphere, LengthUnit::kKilometers, 1,
                   LineKind::kGreatCircle, true},
                  cells, named);
  EXPECT_EQ(named.bytes().rfind(
                R"({"model":"sphere","track":"great-circle","unit":)", 0),
            0u);
  RecordingSink unnamed;
  WriteMatrixJson({places, Model::kSphere, LengthUnit::kKilometers, 1}, cells,
                  unnamed);
  EXPECT_EQ(unnamed.bytes().rfind(R"({"model":"sphere","unit":)", 0), 0u);
}

// Once the output has failed no more is measured than the row under way.
TEST(MatrixFormatTest, EveryFormatStopsBetweenRows) {
  for (const auto write : {WriteMatrixText, WriteMatrixCsv, WriteMatrixJson}) {
    const std::vector<CityRecord> places = Places(30);
    RecordingSink sink;
    NumberedCells cells;
    cells.stop_after = 1;
    write({places, Model::kSphere, LengthUnit::kKilometers, 1}, cells, sink);
    EXPECT_LE(cells.asked, places.size());
  }
}

}  // namespace
}  // namespace airdist
