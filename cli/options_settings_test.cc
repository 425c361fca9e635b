// The settings the options give: the decimals, the model, the course, the
// points, the step in each unit, the units and the matrix.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"

namespace airdist {
namespace {

using Args = std::vector<std::string>;

// Covers the default and then both ends of the range and all between, with the value given as a
// separate word.
TEST(ParseOptionsTest, DecimalsFromNoneToNine) {
  EXPECT_EQ(ParseOptions({"A", "B"}).options.decimals, 1);
  for (int n = 0; n <= 9; ++n) {
    const ParsedOptions parsed =
        ParseOptions({"--decimals", std::to_string(n), "A", "B"});
    EXPECT_TRUE(parsed.status.ok()) << parsed.status.message();
    EXPECT_EQ(parsed.options.decimals, n);
  }
}

// Leading zeros are allowed in every whole number, as in --step's digits.
TEST(ParseOptionsTest, WholeNumbersMayHaveLeadingZeros) {
  // One value is joined with '=' and the other is the next word; both forms read zeros alike.
  const ParsedOptions parsed =
      ParseOptions({"--decimals=01", "--points", "005", "A", "B"});
  EXPECT_TRUE(parsed.status.ok()) << parsed.status.message();
  EXPECT_EQ(parsed.options.decimals, 1);
  EXPECT_EQ(parsed.options.points, 5);
  // A value of 0 must come through as given, not fall back to the default of 1.
  EXPECT_EQ(ParseOptions({"--decimals=00", "A", "B"}).options.decimals, 0);
  // The count of digits does not matter, only the value: this is 9, the most allowed.
  EXPECT_EQ(ParseOptions({"--decimals=0000000000000000000009", "A", "B"})
                .options.decimals,
            9);
  // Read as decimal: a leading zero does not make it octal, which would give 320.
  EXPECT_EQ(ParseOptions({"--step=0500", "A", "B"}).options.step_kilometers,
            500);
}

// Help and the version win over what goes with what, and over the
// operands, wherever they stand.
TEST(ParseOptionsTest, HelpAndVersionWinOnceTheOptionsRead) {
  // Each row would be an error without the help: two spacings, one city alone, --explain with csv
  // and three cities, --batch with --list. Where the version is asked for too, even inside the
  // bundle -hV, the help stands first and wins.
  for (const Args& args :
       {Args{"--points=5", "--step=10", "--help"}, Args{"LONDON", "-h"},
        Args{"--explain", "--format=csv", "A", "B", "C", "--help", "-V"},
        Args{"--batch", "--list", "-hV"}}) {
    const ParsedOptions parsed = ParseOptions(args);
    EXPECT_TRUE(parsed.status.ok())
        << parsed.status.message() << testing::PrintToString(args);
    EXPECT_EQ(parsed.options.mode, Mode::kHelp) << testing::PrintToString(args);
  }
  // The order is reversed here, so the version wins, and the single operand "A" is not refused.
  const ParsedOptions version = ParseOptions({"A", "--version", "--help"});
  EXPECT_TRUE(version.status.ok()) << version.status.message();
  EXPECT_EQ(version.options.mode, Mode::kVersion);
}

// Checks the defaults first, then the long options, then both short forms of the model.
TEST(ParseOptionsTest, TheModelCourseAndPoints) {
  const ParsedOptions defaults = ParseOptions({"A", "B"});
  EXPECT_EQ(defaults.options.model, Model::kSphere);
  EXPECT_FALSE(defaults.options.course);
  EXPECT_EQ(defaults.options.points, 0);
  EXPECT_FALSE(defaults.options.explain);

  // Options stand before, between and after the cities, which must still come out complete and in
  // order.
  const ParsedOptions parsed =
      ParseOptions({"A", "--model", "wgs84", "--course", "B", "--points=2",
                    "--format=geojson"});
  ASSERT_TRUE(parsed.status.ok()) << parsed.status.message();
  EXPECT_EQ(parsed.options.model, Model::kWgs84);
  EXPECT_TRUE(parsed.options.course);
  EXPECT_EQ(parsed.options.points, 2);
  EXPECT_EQ(parsed.options.format, Format::kGeoJson);
  EXPECT_EQ(parsed.options.cities, (Args{"A", "B"}));

  // The upper end of the range is itself allowed.
  EXPECT_EQ(ParseOptions({"--points=100000", "A", "B"}).options.points, 100000);
  EXPECT_EQ(ParseOptions({"-m", "wgs84", "A", "B"}).options.model,
            Model::kWgs84);
  // The value is joined to the short option, and both stand after the operands.
  EXPECT_EQ(ParseOptions({"A", "B", "-mwgs84"}).options.model, Model::kWgs84);
  const ParsedOptions explain = ParseOptions({"--explain", "A", "B"});
  EXPECT_TRUE(explain.status.ok()) << explain.status.message();
  EXPECT_TRUE(explain.options.explain);
}

TEST(ParseOptionsTest, TheStep) {
  EXPECT_EQ(ParseOptions({"A", "B"}).options.step_kilometers, 0);
  // The rows run from the shortest step allowed to one longer than any leg on the globe: there is
  // no upper limit.
  for (const auto& [text, kilometers] :
       {std::pair<const char*, double>{"500", 500},
        {"12.5", 12.5},
        {"0.25", 0.25},
        {".5", 0.5},
        {"7.", 7},
        {"20000", 20000},
        {"1000000", 1e6}}) {
    // The model is wgs84 throughout to show that a step in plain kilometres is not scaled by a
    // model's factors.
    const ParsedOptions parsed =
        ParseOptions({"--format=geojson", std::string("--step=") + text, "A",
                      "B", "-mwgs84"});
    EXPECT_TRUE(parsed.status.ok()) << parsed.status.message() << text;
    EXPECT_EQ(parsed.options.step_kilometers, kilometers) << text;
    // A step leaves the number of points at 0, so later code can tell which of the two spacings
    // was asked for.
    EXPECT_EQ(parsed.options.points, 0) << text;
    EXPECT_EQ(parsed.options.model, Model::kWgs84) << text;
  }
  // Of two steps the later counts, whether its value is joined or a separate word.
  EXPECT_EQ(ParseOptions({"--step", "100", "--step=200", "A", "B"})
                .options.step_kilometers,
            200);
}

// A step in another unit is kilometres by the model's own factors, given
// before or after the model: the sphere's mile is 111.203 / 69.113 km.
TEST(ParseOptionsTest, TheStepInOtherUnits) {
  // The two models give different lengths for the same words: 100 miles is about 160.900 km on the
  // sphere and 160.9344 km on wgs84, so using the wrong factors fails the test. The row with
  // -mwgs84 after the step shows that conversion must wait until all options are read. 0.16mi and
  // 0.14nmi are the shortest steps allowed in their units.
  const struct {
    std::vector<std::string> args;
    long double kilometers;
  } kCases[] = {
      {{"--step=100mi"}, 100 * 111.203L / 69.113L},
      {{"--step=100MI", "-mwgs84"}, 160.9344},
      {{"-mwgs84", "--step=10nmi"}, 18.52},
      {{"--step=10Nmi"}, 10 * 111.203L / 60.0576L},
      {{"--step=0.16mi", "-mwgs84"}, 0.16 * 1.609344},
      {{"--step=0.14nmi"}, 0.14L * 111.203L / 60.0576L},
      // Kilometres are kept as written, on either model.
      {{"--step=12.5km", "-mwgs84"}, 12.5},
      {{"--step=0.25KM"}, 0.25},
  };
  for (const auto& c : kCases) {
    Args args = c.args;
    // The cities are added here because a route without them is a usage error.
    args.insert(args.end(), {"A", "B"});
    const ParsedOptions parsed = ParseOptions(args);
    ASSERT_TRUE(parsed.status.ok()) << parsed.status.message();
    // The tolerance is relative, about 1.6e-10 km for 100 miles: wide enough for rounding between
    // double and long double, far too narrow to confuse the models.
    EXPECT_NEAR(parsed.options.step_kilometers,
                static_cast<double>(c.kilometers),
                1e-12 * static_cast<double>(c.kilometers))
        << testing::PrintToString(c.args);
  }
}

TEST(ParseOptionsTest, TheUnitsAndTheMatrix) {
  const ParsedOptions defaults = ParseOptions({"A", "B"});
  EXPECT_FALSE(defaults.options.units_given);
  EXPECT_TRUE(defaults.options.units.IsDefault());

  // Without --units all three are written; here exactly the two named must be left, in the order
  // given.
  const ParsedOptions units =
      ParseOptions({"--units=km,mi", "-fcsv", "A", "B"});
  ASSERT_TRUE(units.status.ok()) << units.status.message();
  EXPECT_TRUE(units.options.units_given);
  // ASSERT rather than EXPECT, since the lines below index the units.
  ASSERT_EQ(units.options.units.size(), 2u);
  EXPECT_EQ(units.options.units[0], LengthUnit::kKilometers);
  EXPECT_EQ(units.options.units[1], LengthUnit::kStatuteMiles);
  // The last of a repeated --units counts.
  EXPECT_EQ(
      ParseOptions({"--units=km", "--units=nmi", "A", "B"}).options.units[0],
      LengthUnit::kNauticalMiles);

  // One place is enough for a matrix, while a route with a single city is refused.
  const ParsedOptions matrix = ParseOptions({"--matrix", "A"});
  ASSERT_TRUE(matrix.status.ok()) << matrix.status.message();
  EXPECT_EQ(matrix.options.mode, Mode::kMatrix);
  EXPECT_FALSE(matrix.options.matrix_from_batch);
  EXPECT_EQ(matrix.options.cities, Args{"A"});
  // --batch sets the mode first and --matrix then replaces it, so matrix_from_batch is what still
  // tells that the places come from a file. The operand is then the file's name and not a place.
  const ParsedOptions batch =
      ParseOptions({"-b", "--matrix", "--units=mi", "-fjson", "f.txt"});
  ASSERT_TRUE(batch.status.ok()) << batch.status.message();
  EXPECT_EQ(batch.options.mode, Mode::kMatrix);
  EXPECT_TRUE(batch.options.matrix_from_batch);
  EXPECT_EQ(batch.options.file, "f.txt");
  // The file may also be joined to --batch, and --matrix may stand before it.
  EXPECT_EQ(ParseOptions({"--matrix", "--batch=g.txt"}).options.file, "g.txt");
}

TEST(ParseOptionsTest, ParsesTheSameTwiceInARow) {
  // getopt_long keeps its place between calls unless told to start over.
  for (int i = 0; i < 3; ++i) {
    // Each round passes a new vector, so any place kept from the round before would belong to
    // words that are gone.
    const ParsedOptions parsed = ParseOptions({"--format=csv", "A", "B"});
    EXPECT_TRUE(parsed.status.ok()) << parsed.status.message();
    EXPECT_EQ(parsed.options.cities, (Args{"A", "B"}));
  }
}

}  // namespace
}  // namespace airdist
