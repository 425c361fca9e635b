// --line on the command line: the text's lines, the line named where it
// was asked for, and the explanation beside the great circle.
#include <gtest/gtest.h>

#include <string>

#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

TEST(RhumbCommandTest, TheTextGivesTheCourseAndTheGreatCircleBesideIt) {
  const CommandLineRun run =
      RunOnStrings({"--line=rhumb", "LONDON", "TOKYO", "LONDON"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(
      run.out,
      "THE RHUMB LINE FROM LONDON TO TOKYO IS:\n"
      " 7,014.0 STATUTE MILES   6,095.0 NAUTICAL MILES  11,285.6 KILOMETERS\n"
      "COURSE 98.9 ALL THE WAY\n"
      "THE GREAT CIRCLE IS:\n"
      " 5,936.2 STATUTE MILES   5,158.5 NAUTICAL MILES   9,551.4 KILOMETERS\n"
      "THE RHUMB LINE IS 18.2 PERCENT LONGER\n"
      "THE RHUMB LINE FROM TOKYO TO LONDON IS:\n"
      " 7,014.0 STATUTE MILES   6,095.0 NAUTICAL MILES  11,285.6 KILOMETERS\n"
      "COURSE 278.9 ALL THE WAY\n"
      "THE GREAT CIRCLE IS:\n"
      " 5,936.2 STATUTE MILES   5,158.5 NAUTICAL MILES   9,551.4 KILOMETERS\n"
      "THE RHUMB LINE IS 18.2 PERCENT LONGER\n"
      "TOTAL:\n"
      "14,028.0 STATUTE MILES  12,190.0 NAUTICAL MILES  22,571.1 KILOMETERS\n");
  const CommandLineRun wgs84 =
      RunOnStrings({"--line=rhumb", "--model=wgs84", "0,0", "0,90"});
  EXPECT_EQ(Lines(wgs84.out)[0],
            "THE RHUMB LINE FROM 0,0 TO 0,90 ON THE "
            "ELLIPSOID IS:");
  EXPECT_EQ(Lines(wgs84.out)[2], "COURSE 90.0 ALL THE WAY");
  EXPECT_EQ(Lines(wgs84.out)[3], "THE GEODESIC IS:");
  EXPECT_EQ(Lines(wgs84.out)[5], "THE RHUMB LINE IS 0.0 PERCENT LONGER");
  // Along a meridian, to a pole: the great circle itself, never NaN.
  const CommandLineRun pole =
      RunOnStrings({"--line=rhumb", "90N,45E", "LONDON"});
  EXPECT_EQ(Lines(pole.out)[2], "COURSE 180.0 ALL THE WAY");
  EXPECT_EQ(pole.out.find("nan"), std::string::npos);
}

// The line is named only where it was asked for: --line=great-circle
// gives today's figures with a "track" of great-circle.
TEST(RhumbCommandTest, TheLineIsNamedWhereItIsAskedFor) {
  const CommandLineRun plain = RunOnStrings({"-fcsv", "LONDON", "PARIS"});
  const CommandLineRun named =
      RunOnStrings({"-fcsv", "--line=great-circle", "LONDON", "PARIS"});
  EXPECT_EQ(named.out, Lines(plain.out)[0] + ",track\n" + Lines(plain.out)[1] +
                           ",great-circle\n");
  const CommandLineRun json =
      RunOnStrings({"-fjson", "--line=great-circle", "LONDON", "PARIS"});
  const CommandLineRun json_plain = RunOnStrings({"-fjson", "LONDON", "PARIS"});
  EXPECT_EQ(json.out, json_plain.out.substr(0, json_plain.out.size() - 2) +
                          R"(,"track":"great-circle"})" + "\n");
  const CommandLineRun text =
      RunOnStrings({"--line=great-circle", "LONDON", "PARIS"});
  EXPECT_EQ(text.out, RunOnStrings({"LONDON", "PARIS"}).out);
  // A bad batch line's record keeps the column, empty.
  const CommandLineRun batch = RunOnStrings(
      {"--batch", "-fcsv", "--line=rhumb"}, "LONDON,PARIS\nNOWHERE,PARIS\n");
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(Lines(batch.out)[2].substr(0, 15), "2,,,,,,,,,,,,,n");
  EXPECT_EQ(CsvFields(Lines(batch.out)[2]).size(),
            CsvFields(Lines(batch.out)[0]).size());
  const CommandLineRun bad = RunOnStrings({"--line=loxodrome", "A", "B"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "airdist: unknown line 'loxodrome'; use great-circle or rhumb\n"
            "Try 'airdist --help'.\n");
}

TEST(RhumbCommandTest, ExplainSetsTheRhumbLineBesideTheGreatCircle) {
  const CommandLineRun run =
      RunOnStrings({"--explain", "--line=rhumb", "LONDON", "TOKYO"});
  ASSERT_EQ(run.status, 0) << run.err;
  const CommandLineRun plain = RunOnStrings({"--explain", "LONDON", "TOKYO"});
  ASSERT_EQ(run.out.substr(0, plain.out.size()), plain.out);
  for (const std::string& line : Lines(run.out)) EXPECT_LE(line.size(), 80u);
  EXPECT_NE(run.out.find("  sphere, kilometers             11285.557      "
                         "9551.421  18.156 %\n"),
            std::string::npos)
      << run.out;
  const CommandLineRun pole =
      RunOnStrings({"--explain", "--line=rhumb", "90,0", "LONDON"});
  EXPECT_NE(pole.out.find("rhumb line along the meridian"), std::string::npos);
  EXPECT_EQ(pole.out.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace airdist
