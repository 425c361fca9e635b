// --units on the command line: each format's distances are those of the
// default output, only the units chosen, in their order; the default and
// --units=mi,nmi,km write the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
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

bool HasKilometers(const Choice& choice) {
  return std::find(choice.order.begin(), choice.order.end(), 2) !=
         choice.order.end();
}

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
    size_t along = 0;  // a point's distance; 0 for none
    while (along < fields.size() && fields[along] != "point_kilometers") {
      ++along;
    }
    if (along == fields.size()) along = 0;
    for (const Choice& choice : kChoices) {
      const CommandLineRun run = RunOnStrings(With(args, choice.units), kBatch);
      const std::vector<std::string> lines = Lines(run.out);
      ASSERT_EQ(lines.size(), plain.size()) << choice.units;
      for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> expected = CsvFields(plain[i]);
        const std::vector<std::string> got = CsvFields(lines[i]);
        const std::vector<std::string> all(expected.begin() + first,
                                           expected.begin() + first + 3);
        expected.erase(expected.begin() + first, expected.begin() + first + 3);
        for (size_t k = choice.order.size(); k-- > 0;) {
          expected.insert(expected.begin() + first, all[choice.order[k]]);
        }
        // Without kilometres the points' distances are in the first unit
        // (their figures: PointsAreInTheUnitChosen).
        const size_t point = along + choice.order.size() - 3;
        if (along > 0 && !HasKilometers(choice) && point < got.size()) {
          expected[point] =
              i == 0 ? std::string("point_") + kUnitColumns[choice.order[0]]
                     : got[point];
        }
        EXPECT_EQ(got, expected)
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
        // Without kilometres the points' distances are in the first unit,
        // in their place.
        if (expected.contains("points") && !HasKilometers(choice)) {
          const char* unit = kUnitColumns[choice.order[0]];
          for (size_t k = 0; k < expected["points"].size(); ++k) {
            nlohmann::ordered_json point;
            for (const auto& [key, value] : expected["points"][k].items()) {
              if (key == "kilometers") {
                point[unit] = got["points"][k][unit];
              } else {
                point[key] = value;
              }
            }
            expected["points"][k] = point;
          }
        }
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

// A point's distance is its kilometres by the model's own factors, and the
// destination's is the leg's distance in that unit.
TEST(UnitsCommandTest, PointsAreInTheUnitChosen) {
  const struct {
    const char* model;
    const char* units;
    long double per_kilometer;  // the model's
  } kCases[] = {
      {"-msphere", "mi", 69.113L / 111.203L},
      {"-msphere", "nmi,mi", 60.0576L / 111.203L},
      {"-mwgs84", "mi", 1 / 1.609344L},
      {"-mwgs84", "nmi", 1 / 1.852L},
  };
  for (const auto& c : kCases) {
    for (const bool precise : {true, false}) {
      const Args args = {
          "-fcsv",      c.model,  precise ? "--decimals=9" : "--decimals=1",
          "--points=7", "LONDON", "TOKYO"};
      const std::vector<std::string> plain = Lines(RunOnStrings(args).out);
      const std::vector<std::string> chosen =
          Lines(RunOnStrings(With(args, c.units)).out);
      ASSERT_EQ(chosen.size(), plain.size());
      ASSERT_EQ(chosen.size(), 9u);
      for (size_t i = 2; i < chosen.size(); ++i) {
        const long double kilometers = std::stold(CsvFields(plain[i]).back());
        EXPECT_NEAR(std::stod(CsvFields(chosen[i]).back()),
                    static_cast<double>(kilometers * c.per_kilometer),
                    precise ? 1e-6 : 0.1)
            << c.model << " " << c.units << " " << chosen[i];
      }
      // The first distance field is the first unit's.
      EXPECT_EQ(CsvFields(chosen.back()).back(), CsvFields(chosen[1])[5])
          << c.model << " " << c.units;
    }
  }
  // The text names the unit.
  const CommandLineRun text =
      RunOnStrings({"--units=nmi", "--step=100nmi", "LONDON", "PARIS"});
  EXPECT_EQ(text.out,
            "THE DISTANCE FROM LONDON TO PARIS IS:\n"
            "   183.4 NAUTICAL MILES\n"
            "POINT     1  51.5000 N    0.0000 E       0.0 NAUTICAL MILES\n"
            "POINT     2  50.0580 N    1.3169 E     100.0 NAUTICAL MILES\n"
            "POINT     3  48.8441 N    2.3562 E     183.4 NAUTICAL MILES\n");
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
