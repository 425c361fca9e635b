// --matrix on the command line: every cell against the batch's line for
// the same pair, the places read from operands and from a batch's lines,
// and what refuses a table.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/cli/command_line_run.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

// Every row of the table by its number, as a batch line and an operand
// take it.
std::vector<std::string> AllNumbers() {
  // The count is written out here, not asked of the table: the numbers 1 to 337 must each name a
  // row, or the runs below fail.
  std::vector<std::string> numbers;
  for (int n = 1; n <= 337; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

// The index of the column `name` in a csv header.
size_t ColumnOf(const std::string& header, const std::string& name) {
  const std::vector<std::string> names = CsvFields(header);
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  // Fails the test but still returns a usable index, so the caller goes on and its comparisons run
  // against column 0.
  ADD_FAILURE() << "no column " << name << " in " << header;
  return 0;
}

// The whole table of cities, cell for cell, against the csv batch of the
// same 113,569 pairs, its column of the unit chosen: on both models, in
// each unit, with other decimals.
TEST(MatrixCommandTest, EveryCellIsTheBatchsDistanceForThatPair) {
  const std::vector<std::string> numbers = AllNumbers();
  std::string pairs;
  // The origin is the outer loop, so the pairs come row by row, in the order of the table's cells;
  // the index into the batch's lines below relies on it.
  for (const std::string& from : numbers) {
    for (const std::string& to : numbers) pairs += from + "," + to + "\n";
  }
  // The empty units in the first case leave the option out, so that case also checks that the
  // table is in kilometres by default.
  const struct {
    std::vector<std::string> options;  // of both runs
    const char* units;                 // the matrix's --units; "" for none
    const char* column;
  } kCases[] = {
      {{}, "", "kilometers"},
      {{"-mwgs84"}, "mi", "statute_miles"},
      {{"--decimals=4"}, "nmi", "nautical_miles"},
      {{"-mwgs84", "--decimals=0"}, "km", "kilometers"},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> batch_args = {"-b", "-fcsv"};
    batch_args.insert(batch_args.end(), c.options.begin(), c.options.end());
    const CommandLineRun batch = RunOnStrings(batch_args, pairs);
    ASSERT_EQ(batch.status, kStatusDone) << batch.err;
    const std::vector<std::string> batch_lines = Lines(batch.out);
    // One header and 337 * 337 = 113,569 lines; a line lost or added would shift the comparisons
    // after it.
    ASSERT_EQ(batch_lines.size(), 1 + numbers.size() * numbers.size());
    const size_t column = ColumnOf(batch_lines[0], c.column);

    // The numbers go in last, so that they can be cut off the end again for the batch run below.
    std::vector<std::string> matrix_args = {"--matrix", "-fcsv"};
    matrix_args.insert(matrix_args.end(), c.options.begin(), c.options.end());
    if (*c.units != '\0')
      matrix_args.push_back(std::string("--units=") + c.units);
    matrix_args.insert(matrix_args.end(), numbers.begin(), numbers.end());
    const CommandLineRun matrix = RunOnStrings(matrix_args);
    ASSERT_EQ(matrix.status, kStatusDone) << matrix.err;
    EXPECT_EQ(matrix.err, "");
    const std::vector<std::string> rows = Lines(matrix.out);
    ASSERT_EQ(rows.size(), 1 + numbers.size());
    const std::vector<std::string> header = CsvFields(rows[0]);
    ASSERT_EQ(header.size(), 1 + numbers.size());
    // The corner cell carries the unit's name, spelled as the batch's column for that unit.
    EXPECT_EQ(header[0], c.column);
    // Differences are counted over the whole table but only the first four are printed, so that a
    // wrong unit or model does not print a hundred thousand failures.
    size_t differing = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
      const std::vector<std::string> cells = CsvFields(rows[1 + i]);
      ASSERT_EQ(cells.size(), 1 + numbers.size()) << rows[1 + i];
      for (size_t j = 0; j < numbers.size(); ++j) {
        const std::vector<std::string> line =
            CsvFields(batch_lines[1 + i * numbers.size() + j]);
        // The names: the destination's over the column, the origin's
        // down the side.
        if (i == 0) {
          // The destinations repeat in each row, so the first row is enough to check the header.
          EXPECT_EQ(header[1 + j], line[4]);
        }
        if (j == 0) {
          // Likewise the origin is the same along a row, and is checked once, at its first cell.
          EXPECT_EQ(cells[0], line[2]);
        }
        if (cells[1 + j] != line[column]) {
          if (++differing < 5) {
            ADD_FAILURE() << "from " << line[2] << " to " << line[4] << ": "
                          << cells[1 + j] << " in the table, " << line[column]
                          << " in the batch";
          }
        }
      }
    }
    EXPECT_EQ(differing, 0u) << c.column;
    // The same table from a batch of the places, one a line.
    std::string places;
    for (const std::string& n : numbers) places += n + "\n";
    // Takes the numbers off and keeps the options, so that the two runs differ only in where the
    // places come from.
    matrix_args.resize(matrix_args.size() - numbers.size());
    matrix_args.push_back("--batch");
    // The outputs are compared whole, so the names and the layout must agree as well as the
    // figures.
    EXPECT_EQ(RunOnStrings(matrix_args, places).out, matrix.out);
  }
}

// Positions at the poles, on both sides of the antimeridian and at a
// city's own place, a place twice: each cell still the batch's.
TEST(MatrixCommandTest, PositionsAndRepeatsAreCellsAsTheBatchsToo) {
  // LONDON stands twice in a row, so the cells between the two are legs from a place to itself,
  // off the diagonal as well as on it.
  const std::vector<std::string> places = {
      "90,0",     "-90,0",           "0,180",
      "0,-179.5", "51.5,0",          "LONDON",
      "LONDON",   "-0.0001,-0.0001", "89.99999N 179.99999W"};
  for (const char* model : {"-msphere", "-mwgs84"}) {
    std::string pairs;
    for (const std::string& from : places) {
      for (const std::string& to : places) {
        // The quotes keep a position's comma inside one field; without them 90,0 would count as
        // two fields of the pair's line.
        pairs += "\"" + from + "\",\"" + to + "\"\n";
      }
    }
    const std::vector<std::string> batch =
        Lines(RunOnStrings({"-b", "-fcsv", "--decimals=6", model}, pairs).out);
    ASSERT_EQ(batch.size(), 1 + places.size() * places.size());
    std::vector<std::string> args = {"--matrix", "-fcsv", "--decimals=6",
                                     model};
    args.insert(args.end(), places.begin(), places.end());
    const CommandLineRun run = RunOnStrings(args);
    ASSERT_EQ(run.status, kStatusDone) << run.err;
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 1 + places.size());
    for (size_t i = 0; i < places.size(); ++i) {
      const std::vector<std::string> cells = CsvFields(rows[1 + i]);
      ASSERT_EQ(cells.size(), 1 + places.size());
      for (size_t j = 0; j < places.size(); ++j) {
        const std::vector<std::string> line =
            CsvFields(batch[1 + i * places.size() + j]);
        // No unit is given, so the table is in kilometres and is held to field 8 of the batch's
        // line. The fields are compared as text, to all six decimals.
        EXPECT_EQ(cells[1 + j], line[8])
            << model << " from " << places[i] << " to " << places[j];
      }
    }
  }
}

// Runs the same four places once as lines and once as operands and expects the same bytes, so the
// comment, the blank line and the spaces around paris must leave no trace.
TEST(MatrixCommandTest, ABatchsLinesArePlacesWithCommasAndComments) {
  // A position's comma joins its fields again; blanks, comments and a
  // quoted name are a batch's.
  const CommandLineRun lines = RunOnStrings(
      {"--batch", "--matrix", "-fcsv"},
      "# places\nLONDON\n\n51.4775,-0.4614\n\"NEW YORK JFK\"\n  paris \n");
  EXPECT_EQ(lines.status, kStatusDone) << lines.err;
  const CommandLineRun operands =
      RunOnStrings({"--matrix", "-fcsv", "LONDON", "51.4775,-0.4614",
                    "NEW YORK JFK", "paris"});
  EXPECT_EQ(lines.out, operands.out);
  // A position heads its column as it was typed, quoted in csv because of its comma, while paris
  // appears under the table's own spelling.
  EXPECT_EQ(Lines(operands.out)[0],
            "kilometers,LONDON,\"51.4775,-0.4614\",NEW YORK JFK,PARIS");
  // No places at all is a table of none.
  const CommandLineRun none = RunOnStrings({"-b", "--matrix", "-fcsv"}, "#\n");
  EXPECT_EQ(none.status, kStatusDone);
  EXPECT_EQ(none.out, "kilometers\n");
  // Empty input still gives a complete object with empty lists, so a program that parses the
  // output needs no special case.
  const CommandLineRun json = RunOnStrings({"-b", "--matrix", "-fjson"}, "");
  EXPECT_EQ(json.out,
            "{\"model\":\"sphere\",\"unit\":\"kilometers\",\"names\":[],"
            "\"rows\":[]}\n");
}

TEST(MatrixCommandTest, EveryBadPlaceIsNamedAndNoTableIsWritten) {
  const CommandLineRun lines = RunOnStrings(
      {"-b", "--matrix"}, "LONDON\nnowhere\nPARIS\n\"open\n91,0\n");
  EXPECT_EQ(lines.status, kStatusFailed);
  EXPECT_EQ(lines.out, "");
  const std::vector<std::string> errors = Lines(lines.err);
  ASSERT_EQ(errors.size(), 3u) << lines.err;
  // A search from the end that may start no later than position 0 can match only there, so these
  // test how the line begins and leave the rest of the wording free.
  EXPECT_EQ(errors[0].rfind("airdist: line 2: ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("airdist: line 4: ", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("airdist: line 5: ", 0), 0u) << errors[2];

  const CommandLineRun operands =
      RunOnStrings({"--matrix", "LONDON", "nowhere", "PARIS"});
  EXPECT_EQ(operands.status, kStatusFailed);
  // Two of the three operands are good, yet no part of a table for them is written.
  EXPECT_EQ(operands.out, "");
  EXPECT_NE(operands.err.find("nowhere"), std::string::npos);

  const CommandLineRun file = RunOnStrings({"-b", "--matrix", "missing.txt"});
  EXPECT_EQ(file.status, kStatusFailed);
  // The reason after the colon is left out of the comparison; only the file's name and the start
  // of the message are fixed.
  EXPECT_EQ(file.err.rfind("airdist: cannot open 'missing.txt': ", 0), 0u)
      << file.err;
}

// A failing input gives no table either: its last places are unknown.
TEST(MatrixCommandTest, AReadFailureWritesNoTable) {
  // Both lines are good places, so the empty output below shows that places already read are
  // dropped when the input fails.
  StringInput in("LONDON\nPARIS\n", 4096, "Input/output error");
  StringOutput out;
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch", "--matrix"}, io), kStatusFailed);
  EXPECT_EQ(out.bytes(), "");
  // The whole of the error output is compared, so the failure must be reported once and with no
  // other message beside it.
  EXPECT_EQ(err.bytes(),
            "airdist: cannot read standard input: Input/output error\n");
}

// Output that fails stops the table between rows, and says so once.
TEST(MatrixCommandTest, OutputThatFailsStopsTheTable) {
  // The table has over a hundred thousand cells, far more than the 5000 bytes the output takes, so
  // the failure comes partway through in each format.
  std::string places;
  for (int n = 1; n <= 337; ++n) places += std::to_string(n) + "\n";
  for (const char* format : {"-ftext", "-fcsv", "-fjson"}) {
    StringInput in(places);
    StringOutput out(5000, "No space left on device");
    StringOutput err;
    StringFiles files;
    CommandLineIo io{in, out, err, files};
    EXPECT_EQ(RunCommandLine({"-b", "--matrix", format}, io), kStatusFailed);
    EXPECT_LE(out.bytes().size(), 5000u);
    // An exact comparison: a message for each row that could not be written would fail it.
    EXPECT_EQ(err.bytes(),
              "airdist: cannot write standard output: No space left on "
              "device\n")
        << format;
  }
}

// Each case must end with the usage status, its one message and the pointer to the help, and
// nothing on standard output. The first case, no places and no batch, is an error, whereas a batch
// with no places in it is an empty table.
TEST(MatrixCommandTest, UsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } kCases[] = {
      {{"--matrix"}, "--matrix takes one or more places"},
      {{"--matrix", "-fgeojson", "a"},
       "--matrix writes text, csv or json, not geojson"},
      {{"--matrix", "-fsvg", "a"},
       "--matrix writes text, csv or json, not svg"},
      {{"--matrix", "--units=km,mi", "a"},
       "--matrix writes one unit: give --units=km, mi or nmi"},
      {{"--matrix", "--course", "a"}, "--matrix cannot be used with --course"},
      {{"--matrix", "--points=3", "a"},
       "--matrix cannot be used with --points"},
      {{"--matrix", "--step=10", "a"}, "--matrix cannot be used with --step"},
      {{"--matrix", "--explain", "a", "b"},
       "--matrix cannot be used with --explain"},
      {{"--matrix", "--direct", "a", "1", "2"},
       "--matrix cannot be used with --direct"},
      {{"--matrix", "-l"}, "--matrix cannot be used with --list"},
      {{"--matrix", "-b", "a", "b"}, "--batch reads one file"},
  };
  for (const auto& c : kCases) {
    const CommandLineRun run = RunOnStrings(c.args);
    EXPECT_EQ(run.status, kStatusUsage) << c.message;
    EXPECT_EQ(run.out, "");
    // As the whole text is compared, an operand such as a must not add a complaint of its own: the
    // options are refused before any place is reported.
    EXPECT_EQ(run.err, std::string("airdist: ") + c.message +
                           "\nTry 'airdist --help'.\n");
  }
}

TEST(MatrixCommandTest, JsonIsOneObjectOfTheNamesAndTheRows) {
  const CommandLineRun run =
      RunOnStrings({"--matrix", "-fjson", "-mwgs84", "--units=nmi",
                    "--decimals=2", "LONDON", "PARIS", "0,180"});
  ASSERT_EQ(run.status, kStatusDone) << run.err;
  // The whole table is one line of output, unlike the json of a batch, which has a line for each
  // leg.
  ASSERT_EQ(Lines(run.out).size(), 1u);
  const nlohmann::json table = nlohmann::json::parse(run.out);
  EXPECT_EQ(table["model"], "wgs84");
  EXPECT_EQ(table["unit"], "nautical_miles");
  // Names are in the order given, and the position keeps the text it was typed with.
  EXPECT_EQ(table["names"],
            nlohmann::json::array({"LONDON", "PARIS", "0,180"}));
  ASSERT_EQ(table["rows"].size(), 3u);
  // Each row the json format's figure for that leg.
  const CommandLineRun legs =
      RunOnStrings({"-b", "-fjson", "-mwgs84", "--decimals=2"},
                   "LONDON,PARIS\nPARIS,\"0,180\"\n\"0,180\",LONDON\n");
  // The three legs go round the places, so the cells checked, (0,1), (1,2) and (2,0), take one
  // from each row and each column. Swapped indices would compare a cell with another leg's figure.
  const std::vector<std::string> lines = Lines(legs.out);
  ASSERT_EQ(lines.size(), 3u);
  // The batch is given no units, yet its json has nautical miles to compare with. Both sides are
  // parsed, so they are compared as numbers and not as text.
  EXPECT_EQ(table["rows"][0][1],
            nlohmann::json::parse(lines[0])["nautical_miles"]);
  EXPECT_EQ(table["rows"][1][2],
            nlohmann::json::parse(lines[1])["nautical_miles"]);
  EXPECT_EQ(table["rows"][2][0],
            nlohmann::json::parse(lines[2])["nautical_miles"]);
  // The diagonal is a figure of zero, not a null or a missing cell.
  EXPECT_EQ(table["rows"][0][0], 0.0);
}

}  // namespace
}  // namespace airdist
