// --units on the command line: each format's distances are those of the
// default output, only the units chosen, in their order; the default and
// --units=mi,nmi,km write the same bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

using Args = std::vector<std::string>;

const char* const kUnitColumns[] = {"statute_miles", "nautical_miles",
                                    "kilometers"};

// A batch of every kind of record: pairs, a route and its total, a
// position, a bad line.
constexpr char kBatch[] =
    "LONDON,PARIS\n\"NEW YORK JFK\",LONDON,TOKYO\nnowhere,PARIS\n"
    "\"51.5N 0.1W\",SYDNEY\n";

struct Choice {
  const char* units;
  std::vector<size_t> order;  // in kUnitColumns
};
const Choice kChoices[] = {
    {"km", {2}},        {"mi", {0}},
    {"nmi", {1}},       {"km,mi", {2, 0}},
    {"nmi,km", {1, 2}}, {"km,nmi,mi", {2, 1, 0}},
    {"mi,km", {0, 2}},  {"mi,nmi,km", {0, 1, 2}},
};

Args With(Args args, const std::string& units) {
  if (!units.empty()) args.push_back("--units=" + units);
  return args;
}

TEST(UnitsCommandTest, TheDefaultOrderIsTheDefaultOutput) {
  for (const Args& args :
       {Args{"-b"}, Args{"-b", "-fcsv"}, Args{"-b", "-fjson", "-mwgs84"},
        Args{"-b", "-fcsv", "--points=3"}, Args{"-b", "-fjson", "--step=100"},
        Args{"--direct", "-fcsv", "LONDON", "90", "10mi"},
        Args{"--direct", "-fjson", "LONDON", "90", "10mi"},
        Args{"--direct", "LONDON", "90", "10mi"}}) {
    const CommandLineRun plain = RunOnStrings(args, kBatch);
    const CommandLineRun chosen = RunOnStrings(With(args, "mi,nmi,km"), kBatch);
    EXPECT_EQ(chosen.out, plain.out) << testing::PrintToString(args);
    EXPECT_EQ(chosen.err, plain.err);
    EXPECT_EQ(chosen.status, plain.status);
  }
}

// Every csv row, header and total and bad line and point rows included, is
// the default's with the distance fields chosen, in order.
TEST(UnitsCommandTest, CsvKeepsTheChosenColumnsInOrder) {
  for (const Args& args :
       {Args{"-b", "-fcsv"}, Args{"-b", "-fcsv", "-mwgs84", "--points=3"}}) {
    const std::vector<std::string> plain =
        Lines(RunOnStrings(args, kBatch).out);
    const std::vector<std::string> fields = CsvFields(plain[0]);
    size_t first = 0;
    while (fields[first] != kUnitColumns[0]) ++first;
    for (const Choice& choice : kChoices) {
      const CommandLineRun run = RunOnStrings(With(args, choice.units), kBatch);
      const std::vector<std::string> lines = Lines(run.out);
      ASSERT_EQ(lines.size(), plain.size()) << choice.units;
      for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> expected = CsvFields(plain[i]);
        const std::vector<std::string> all(expected.begin() + first,
                                           expected.begin() + first + 3);
        expected.erase(expected.begin() + first, expected.begin() + first + 3);
        for (size_t k = choice.order.size(); k-- > 0;) {
          expected.insert(expected.begin() + first, all[choice.order[k]]);
        }
        EXPECT_EQ(CsvFields(lines[i]), expected)
            << choice.units << " line " << i << ": " << lines[i];
      }
    }
  }
}

// The members of each json record: the default's keys, the distances only
// those chosen, in order, with the same values.
TEST(UnitsCommandTest, JsonKeepsTheChosenMembersInOrder) {
  for (const Args& args :
       {Args{"-b", "-fjson"}, Args{"-b", "-fjson", "-mwgs84", "--step=500"},
        Args{"-fjson", "LONDON", "PARIS", "ROME"}}) {
    const std::vector<std::string> plain =
        Lines(RunOnStrings(args, kBatch).out);
    for (const Choice& choice : kChoices) {
      const std::vector<std::string> lines =
          Lines(RunOnStrings(With(args, choice.units), kBatch).out);
      ASSERT_EQ(lines.size(), plain.size());
      for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::ordered_json all =
            nlohmann::ordered_json::parse(plain[i]);
        const bool total = all.contains("total");
        const nlohmann::ordered_json& figures = total ? all["total"] : all;
        nlohmann::ordered_json expected;
        for (const auto& [key, value] : figures.items()) {
          if (key == kUnitColumns[0]) {
            for (const size_t k : choice.order) {
              expected[kUnitColumns[k]] = figures[kUnitColumns[k]];
            }
          } else if (key != kUnitColumns[1] && key != kUnitColumns[2]) {
            expected[key] = value;
          }
        }
        const nlohmann::ordered_json got =
            nlohmann::ordered_json::parse(lines[i]);
        EXPECT_EQ((total ? got["total"] : got).dump(), expected.dump())
            << choice.units << ": " << lines[i];
      }
    }
  }
}

TEST(UnitsCommandTest, TextKeepsTheDialoguesLayoutOfTheChosenUnits) {
  const struct {
    Args args;
    std::string out;
  } kCases[] = {
      {{"--units=km", "LONDON", "PARIS"},
       "THE DISTANCE FROM LONDON TO PARIS IS:\n"
       "   339.7 KILOMETERS\n"},
      {{"--units=nmi,mi", "LONDON", "PARIS"},
       "THE DISTANCE FROM LONDON TO PARIS IS:\n"
       "   183.4 NAUTICAL MILES     211.1 STATUTE MILES\n"},
      {{"--units=km,nmi", "--decimals=0", "LONDON", "PARIS", "ROME"},
       "THE DISTANCE FROM LONDON TO PARIS IS:\n"
       "   340 KILOMETERS     183 NAUTICAL MILES\n"
       "THE DISTANCE FROM PARIS TO ROME IS:\n"
       " 1,106 KILOMETERS     597 NAUTICAL MILES\n"
       "TOTAL:\n"
       " 1,446 KILOMETERS     781 NAUTICAL MILES\n"},
      {{"--direct", "--units=mi", "LONDON", "90", "100km"},
       "FROM LONDON GOING 90.0 FOR 100.0 KILOMETERS:\n"
       "REACHED 51.4911 N    1.4444 E  FINAL COURSE 91.1\n"
       "    62.2 STATUTE MILES\n"},
  };
  for (const auto& c : kCases) {
    const CommandLineRun run = RunOnStrings(c.args);
    EXPECT_EQ(run.status, kStatusDone) << run.err;
    EXPECT_EQ(run.out, c.out) << testing::PrintToString(c.args);
  }
}

// The direct problem's csv and json: the chosen figures, in order.
TEST(UnitsCommandTest, TheDirectProblemsRecords) {
  const Args args = {"--direct", "-mwgs84", "51.5,0", "45", "100nmi"};
  Args csv = args;
  csv.push_back("-fcsv");
  const std::vector<std::string> plain = Lines(RunOnStrings(csv).out);
  const std::vector<std::string> chosen =
      Lines(RunOnStrings(With(csv, "km,nmi")).out);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0],
            "origin_number,origin,course,arc_degrees,kilometers,"
            "nautical_miles,reached,reached_latitude,reached_longitude,"
            "final_course,model");
  // Statute miles, nautical miles, kilometres at 4, 5 and 6.
  const std::vector<std::string> fields = CsvFields(plain[1]);
  std::vector<std::string> expected = fields;
  expected[4] = fields[6];
  expected[5] = fields[5];
  expected.erase(expected.begin() + 6);
  EXPECT_EQ(CsvFields(chosen[1]), expected);

  Args json = args;
  json.push_back("-fjson");
  const nlohmann::ordered_json all =
      nlohmann::ordered_json::parse(RunOnStrings(json).out);
  const nlohmann::ordered_json one =
      nlohmann::ordered_json::parse(RunOnStrings(With(json, "nmi")).out);
  EXPECT_FALSE(one.contains("kilometers"));
  EXPECT_FALSE(one.contains("statute_miles"));
  EXPECT_EQ(one["nautical_miles"], all["nautical_miles"]);
  EXPECT_EQ(one["nautical_miles"], 100.0);
  EXPECT_EQ(one.size(), all.size() - 2);
}

}  // namespace
}  // namespace airdist
