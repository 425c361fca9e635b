// --airports in every tabular format, the hints a miss gets from the
// airport table, and --explain's word on a code that a name won over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

TEST(AirportsListTest, EveryTabularFormatListsTheAirportsHoldingTheText) {
  const CommandLineRun text = RunOnStrings({"--airports", "heathrow"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "LHR  EGLL  GB  51.4696 N    0.4536 W  London Heathrow Airport\n");
  const CommandLineRun csv = RunOnStrings({"-fcsv", "--airports=LONDON"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> lines = Lines(csv.out);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "iata,icao,name,city,country,latitude,longitude,kind");
  // Those whose code, name or city begins with the text come first.
  bool heathrow = false, holding = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = CsvFields(lines[i]);
    ASSERT_EQ(f.size(), 8u) << lines[i];
    EXPECT_TRUE(f[7] == "airport" || f[7] == "station") << lines[i];
    heathrow = heathrow || f[0] == "LHR";
    const bool begins =
        f[2].rfind("London", 0) == 0 || f[3].rfind("London", 0) == 0;
    if (!begins) holding = true;
    EXPECT_TRUE(begins || holding) << lines[i];
    EXPECT_TRUE(begins || f[2].find("London") != std::string::npos ||
                f[3].find("London") != std::string::npos)
        << lines[i];
  }
  EXPECT_TRUE(heathrow);
  const CommandLineRun json = RunOnStrings({"-fjson", "--airports", "egll"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out, R"({"number":null,"name":"LHR","latitude":51.469604,)"
                      R"("longitude":-0.453566,"iata":"LHR","icao":"EGLL",)"
                      R"("airport":"London Heathrow Airport","city":"London",)"
                      R"("country":"GB","kind":"airport"})"
                      "\n");
  const CommandLineRun geojson =
      RunOnStrings({"-fgeojson", "--airports", "egll"});
  EXPECT_NE(geojson.out.find(R"("properties":{"number":null,"name":"LHR"})"),
            std::string::npos)
      << geojson.out;
}

// A railway station with an IATA code is listed, and every format says
// it is one; an airport beside it is not marked.
TEST(AirportsListTest, EveryTabularFormatMarksAStation) {
  const CommandLineRun text = RunOnStrings({"--airports", "london waterloo"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "QQW        GB  51.5030 N    0.1148 W  London Waterloo railway "
            "station (station)\n");
  const CommandLineRun csv = RunOnStrings({"-fcsv", "--airports", "qqw"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(Lines(csv.out)[1],
            "QQW,,London Waterloo railway station,,GB,51.50297,-0.114809,"
            "station");
  const CommandLineRun json = RunOnStrings({"-fjson", "--airports", "tyq"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find(R"("icao":null,)"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find(R"("kind":"station"})"), std::string::npos)
      << json.out;
  // Every line of a text listing ends so where its csv says station.
  const CommandLineRun all_text = RunOnStrings({"--airports", "station"});
  const CommandLineRun all_csv =
      RunOnStrings({"-fcsv", "--airports", "station"});
  const std::vector<std::string> text_lines = Lines(all_text.out);
  const std::vector<std::string> csv_lines = Lines(all_csv.out);
  ASSERT_EQ(text_lines.size() + 1, csv_lines.size());
  size_t stations = 0;
  for (size_t i = 0; i < text_lines.size(); ++i) {
    const bool station = CsvFields(csv_lines[i + 1]).back() == "station";
    stations += station;
    const std::string mark = " (station)";
    EXPECT_EQ(text_lines[i].size() > mark.size() &&
                  text_lines[i].compare(text_lines[i].size() - mark.size(),
                                        mark.size(), mark) == 0,
              station)
        << text_lines[i];
  }
  EXPECT_GT(stations, 50u);
  EXPECT_LT(stations, text_lines.size());  // the Naval Air Stations are not
}

TEST(AirportsListTest, NothingMatchingIsStatusOneAndOptionsAreHeldApart) {
  const CommandLineRun none = RunOnStrings({"--airports", "no such place"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err,
            "airdist: no airport's code, name or city holds 'no such "
            "place'\n");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } const cases[] = {
      {{"--airports", "-l"}, "--airports cannot be used with --list"},
      {{"--airports", "-b"}, "--airports cannot be used with --batch"},
      {{"--airports", "a", "b"}, "--airports takes one text"},
      {{"--airports", "--airports"}, "--airports given twice"},
      {{"--airports", "--explain"}, "--airports cannot be used with --explain"},
  };
  for (const Case& c : cases) {
    const CommandLineRun run = RunOnStrings(c.args);
    EXPECT_EQ(run.status, 2) << c.args[1];
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "airdist: " + c.err);
  }
}

TEST(AirportHintTest, AMissNoNameComesNearNamesTheAirportsHoldingIt) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } const cases[] = {
      {{"heathrow", "PARIS"},
       "airdist: no city 'heathrow'; did you mean @LHR (London Heathrow "
       "Airport)?\n"},
      // A name near wins the hint, as before.
      {{"LONDOM", "PARIS"},
       "airdist: no city 'LONDOM'; did you mean 167 "
       "LONDON?\n"},
      // Too short to search for, or in no airport's words: as before.
      {{"XQX", "PARIS"}, "airdist: no city 'XQX'\n"},
      {{"nowhere", "PARIS"}, "airdist: no city 'nowhere'\n"},
      // More than five airports hold it: no hint.
      {{"international", "PARIS"}, "airdist: no city 'international'\n"},
  };
  for (const Case& c : cases) {
    const CommandLineRun run = RunOnStrings(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
  // A batch's fields are not searched for: each bad line stays cheap.
  const CommandLineRun batch = RunOnStrings({"-b"}, "heathrow,PARIS\n");
  EXPECT_EQ(batch.err, "airdist: line 1: no city 'heathrow'\n");
}

TEST(AirportExplainTest, SaysWhatTheCodeWouldHaveBeenWhereANameWon) {
  const CommandLineRun run = RunOnStrings({"--explain", "LOS", "lhr"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(lines[0], "LOS ANGELES TO LHR");
  EXPECT_EQ(lines.back(),
            "LOS is 169 LOS ANGELES here; the airport LOS (Murtala Muhammed "
            "International Airport, Lagos) is @LOS");
  // No word where no name won.
  const CommandLineRun plain = RunOnStrings({"--explain", "@LOS", "LONDON"});
  EXPECT_EQ(Lines(plain.out).back().find(" here; "), std::string::npos);
}

}  // namespace
}  // namespace airdist
