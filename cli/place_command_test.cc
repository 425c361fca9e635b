// Positions wherever the command line takes a CITY: each way of writing
// one, each malformed one, and a row's position measuring as the row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

// The figure columns of a leg's record: arc to model.
std::vector<std::string> Figures(const std::string& record) {
  const std::vector<std::string> fields = CsvFields(record);
  return std::vector<std::string>(fields.begin() + 4, fields.end());
}

struct Written {
  const char* text;
  const char* name;  // its PositionName
};

TEST(PositionArgumentTest, EachFormReadsAsItsPosition) {
  const Written kForms[] = {
      {"51.4775,-0.4614", "51.4775,-0.4614"},
      {"  51.4775 , -0.4614 ", "51.4775,-0.4614"},
      {"51.4775 -0.4614", "51.4775,-0.4614"},
      {"51.4775N 0.4614W", "51.4775,-0.4614"},
      {"0.4614W 51.4775N", "51.4775,-0.4614"},
      {"51.4775n,0.4614w", "51.4775,-0.4614"},
      {"51°28'39\"N 0°27'41\"W", "51.4775,-0.4613889"},
      {"51:28:39N 0:27:41W", "51.4775,-0.4613889"},
      {"51:28:39,-0:27:41", "51.4775,-0.4613889"},
      {"-33.9,151.2", "-33.9,151.2"},
      {"33.9S 151.2E", "-33.9,151.2"},
      {"-90,0", "-90,0"},
      {"0,-180", "0,-180"},
      {"0,180", "0,180"},
  };
  for (const Written& form : kForms) {
    SCOPED_TRACE(form.text);
    const CommandLineRun run =
        RunOnStrings({"--format=csv", form.text, "PARIS"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> fields = CsvFields(FirstRecord(run.out));
    EXPECT_EQ(fields[0], "");  // a position has no number
    EXPECT_EQ(fields[1], form.name);
    // Its name is itself a place, the same stored position.
    const CommandLineRun again =
        RunOnStrings({"--format=csv", form.name, "PARIS"});
    EXPECT_EQ(again.out, run.out);
  }
}

TEST(PositionArgumentTest, EachMalformedOneIsNamedWithStatusOne) {
  const char* const kMalformed[] = {
      "91,0",    "-90.0001,0",   "0,180.5",    "0,-181", "51.5",    "5n",
      "LONDON2", "51.5,0,3",     "51.5N 0.1N", "1E 2W",  "51.5x,0", "inf,0",
      "nan,0",   "51:60:00N 0E", "51.5,,0",    "51.5,",  ",0.1",
  };
  for (const char* text : kMalformed) {
    SCOPED_TRACE(text);
    const CommandLineRun run = RunOnStrings({text, "PARIS"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("airdist: '", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("' is not a position: "), std::string::npos)
        << run.err;
    // The same field in a batch line names its line.
    const CommandLineRun batch = RunOnStrings(
        {"--batch"}, std::string("LONDON,PARIS\n") +
                         (std::string(text).find(',') == std::string::npos
                              ? std::string(text) + ",PARIS\n"
                              : "PARIS,51.5x 0\n"));
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err.rfind("airdist: line 2: '", 0), 0u) << batch.err;
  }
}

TEST(PositionArgumentTest, ANameOrANumberStillWins) {
  // Digits alone are a row; a name with no digit is a name.
  EXPECT_EQ(RunOnStrings({"167", "PARIS"}).out,
            RunOnStrings({"LONDON", "PARIS"}).out);
  EXPECT_EQ(RunOnStrings({"#167", "PARIS"}).out,
            RunOnStrings({"LOND", "PARIS"}).out);
}

// Every row's csv position, as --list prints it, measures as the row
// itself on both models: the same digits in every figure column.
TEST(PositionArgumentTest, EveryRowsPositionMeasuresAsTheRow) {
  const CommandLineRun list = RunOnStrings({"--list", "--format=csv"});
  ASSERT_EQ(list.status, 0);
  std::istringstream lines(list.out);
  std::string line;
  std::getline(lines, line);  // the header
  int rows = 0;
  while (std::getline(lines, line)) {
    const std::vector<std::string> row = CsvFields(line);
    const std::string position = row[2] + "," + row[3];
    SCOPED_TRACE(line);
    for (const char* model : {"--model=sphere", "--model=wgs84"}) {
      for (const char* other : {"PARIS", "SYDNEY", "0,0"}) {
        const CommandLineRun by_number =
            RunOnStrings({"--format=csv", model, row[0], other});
        const CommandLineRun by_position =
            RunOnStrings({"--format=csv", model, position, other});
        ASSERT_EQ(by_position.status, 0) << by_position.err;
        EXPECT_EQ(Figures(FirstRecord(by_position.out)),
                  Figures(FirstRecord(by_number.out)));
      }
    }
    ++rows;
  }
  EXPECT_EQ(rows, 337);
}

// A position keeps no row's slot: positions one after another, and rows
// among them, each measure as they do alone, in a route and in a batch.
TEST(PositionArgumentTest, PositionsInARouteAndABatchMeasureAsAlone) {
  const std::vector<std::string> route = {"10,10",       "LONDON", "-20,30",
                                          "40.5N 60.5W", "PARIS",  "10,10"};
  // The same places as batch fields, which are split at the comma.
  const std::vector<std::string> fields = {"10N 10E",     "LONDON", "20S 30E",
                                           "40.5N 60.5W", "PARIS",  "10 10"};
  std::vector<std::string> args = {"--format=csv"};
  args.insert(args.end(), route.begin(), route.end());
  const CommandLineRun whole = RunOnStrings(args);
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::string legs;
  std::string batch_legs;  // the same, each with its line and no error
  std::string batch_input;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const std::string leg =
        FirstRecord(RunOnStrings({"--format=csv", route[i], route[i + 1]}).out);
    legs += leg + "\n";
    batch_legs += std::to_string(i + 1) + "," + leg + ",\n";
    batch_input += fields[i] + "," + fields[i + 1] + "\n";
  }
  const std::string body = whole.out.substr(whole.out.find('\n') + 1);
  EXPECT_EQ(body.substr(0, legs.size()), legs);
  const CommandLineRun batch =
      RunOnStrings({"--batch", "--format=csv"}, batch_input);
  ASSERT_EQ(batch.status, 0) << batch.err << batch_input;
  EXPECT_EQ(batch.out.substr(batch.out.find('\n') + 1), batch_legs)
      << batch_input;
}

TEST(PositionArgumentTest, EveryFormatWritesAPositionWithoutANumber) {
  const CommandLineRun json =
      RunOnStrings({"--format=json", "10,20", "LONDON"});
  EXPECT_NE(json.out.find(R"("origin":{"number":null,"name":"10,20",)"),
            std::string::npos)
      << json.out;
  const CommandLineRun text = RunOnStrings({"10,20", "LONDON"});
  EXPECT_EQ(text.out.rfind("THE DISTANCE FROM 10,20 TO LONDON IS:\n", 0), 0u);
  // Two positions are two points, neither numbered 0.
  const CommandLineRun geojson =
      RunOnStrings({"--format=geojson", "10,20", "-5,30"});
  EXPECT_NE(geojson.out.find(R"("properties":{"number":null,"name":"10,20"})"),
            std::string::npos);
  EXPECT_NE(geojson.out.find(R"("properties":{"number":null,"name":"-5,30"})"),
            std::string::npos);
  EXPECT_EQ(geojson.out.find("\"number\":0"), std::string::npos);
  const CommandLineRun svg = RunOnStrings({"--format=svg", "10,20", "-5,30"});
  EXPECT_NE(svg.out.find(">10,20<"), std::string::npos);
  EXPECT_NE(svg.out.find(">-5,30<"), std::string::npos);
  const CommandLineRun explain = RunOnStrings({"--explain", "51.5,0", "PARIS"});
  EXPECT_EQ(explain.status, 0) << explain.err;
  EXPECT_NE(explain.out.find("51.5,0"), std::string::npos);
}

}  // namespace
}  // namespace airdist
