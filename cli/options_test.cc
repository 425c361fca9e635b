#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace airdist {
namespace {

using Args = std::vector<std::string>;

struct Case {
  const char* name;
  Args args;
  Mode mode;
  Format format;
  Args cities;  // kRoute
  std::string file_or_prefix;
};

class ParseTest : public testing::TestWithParam<Case> {};

TEST_P(ParseTest, GivesTheModeAndOperands) {
  const Case& c = GetParam();
  const ParsedOptions parsed = ParseOptions(c.args);
  ASSERT_TRUE(parsed.status.ok()) << parsed.status.message();
  EXPECT_EQ(parsed.options.mode, c.mode);
  EXPECT_EQ(parsed.options.format, c.format);
  EXPECT_EQ(parsed.options.cities, c.cities);
  if (c.mode == Mode::kBatch) {
    EXPECT_EQ(parsed.options.file, c.file_or_prefix);
  }
  if (c.mode == Mode::kList) {
    EXPECT_EQ(parsed.options.prefix, c.file_or_prefix);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseTest,
    testing::Values(
        Case{"Pair",
             {"LONDON", "PARIS"},
             Mode::kRoute,
             Format::kText,
             {"LONDON", "PARIS"},
             ""},
        Case{"Route",
             {"1", "2", "3", "4"},
             Mode::kRoute,
             Format::kText,
             {"1", "2", "3", "4"},
             ""},
        Case{"FormatWithEquals",
             {"--format=csv", "A", "B"},
             Mode::kRoute,
             Format::kCsv,
             {"A", "B"},
             ""},
        Case{"FormatAsNextWord",
             {"--format", "json", "A", "B"},
             Mode::kRoute,
             Format::kJson,
             {"A", "B"},
             ""},
        Case{"OptionAfterCities",
             {"A", "B", "--format=csv"},
             Mode::kRoute,
             Format::kCsv,
             {"A", "B"},
             ""},
        Case{"OptionBetweenCities",
             {"A", "--format=csv", "B"},
             Mode::kRoute,
             Format::kCsv,
             {"A", "B"},
             ""},
        Case{"LastFormatWins",
             {"--format=csv", "--format=text", "A", "B"},
             Mode::kRoute,
             Format::kText,
             {"A", "B"},
             ""},
        Case{"Abbreviated",
             {"--form=json", "A", "B"},
             Mode::kRoute,
             Format::kJson,
             {"A", "B"},
             ""},
        Case{"DashesEndOptions",
             {"--", "--format=csv", "B"},
             Mode::kRoute,
             Format::kText,
             {"--format=csv", "B"},
             ""},
        Case{"BatchStdin", {"--batch"}, Mode::kBatch, Format::kText, {}, "-"},
        Case{"BatchDash",
             {"--batch", "-"},
             Mode::kBatch,
             Format::kText,
             {},
             "-"},
        Case{"BatchFile",
             {"--format=csv", "--batch", "pairs.txt"},
             Mode::kBatch,
             Format::kCsv,
             {},
             "pairs.txt"},
        Case{"BatchFileWithEquals",
             {"--batch=pairs.txt"},
             Mode::kBatch,
             Format::kText,
             {},
             "pairs.txt"},
        Case{"BatchFileFirst",
             {"pairs.txt", "--batch"},
             Mode::kBatch,
             Format::kText,
             {},
             "pairs.txt"},
        Case{"ListAll", {"--list"}, Mode::kList, Format::kText, {}, ""},
        Case{"ListPrefix",
             {"--list", "NEW"},
             Mode::kList,
             Format::kText,
             {},
             "NEW"},
        Case{"ListPrefixWithEquals",
             {"--list=NEW", "--format=json"},
             Mode::kList,
             Format::kJson,
             {},
             "NEW"},
        Case{"ListPrefixFirst",
             {"NEW", "--format=csv", "--list"},
             Mode::kList,
             Format::kCsv,
             {},
             "NEW"},
        Case{"BatchFileAfterDashes",
             {"--batch", "--", "--pairs"},
             Mode::kBatch,
             Format::kText,
             {},
             "--pairs"},
        Case{"Help", {"--help"}, Mode::kHelp, Format::kText, {}, ""},
        Case{"HelpWinsOverWhatFollows",
             {"--help", "--batch", "--list", "X"},
             Mode::kHelp,
             Format::kText,
             {},
             ""},
        Case{"Version", {"--version"}, Mode::kVersion, Format::kText, {}, ""},
        Case{"FirstOfHelpAndVersion",
             {"--version", "--help"},
             Mode::kVersion,
             Format::kText,
             {},
             ""},
        // The short forms, each alone, with its value joined or as the next
        // word, and bundled.
        Case{"ShortFormatNextWord",
             {"-f", "csv", "A", "B"},
             Mode::kRoute,
             Format::kCsv,
             {"A", "B"},
             ""},
        Case{"ShortFormatJoined",
             {"A", "-fcsv", "B"},
             Mode::kRoute,
             Format::kCsv,
             {"A", "B"},
             ""},
        Case{"ShortBatch", {"-b"}, Mode::kBatch, Format::kText, {}, "-"},
        Case{"ShortBatchFile",
             {"-b", "pairs.txt"},
             Mode::kBatch,
             Format::kText,
             {},
             "pairs.txt"},
        Case{"ShortBatchBundledWithFormat",
             {"-bfjson", "pairs.txt"},
             Mode::kBatch,
             Format::kJson,
             {},
             "pairs.txt"},
        Case{"ShortFormatThenBatchBundled",
             {"-fgeojson", "-b", "pairs.txt"},
             Mode::kBatch,
             Format::kGeoJson,
             {},
             "pairs.txt"},
        Case{"ShortList", {"-l"}, Mode::kList, Format::kText, {}, ""},
        Case{"ShortListPrefix",
             {"-l", "NEW"},
             Mode::kList,
             Format::kText,
             {},
             "NEW"},
        Case{"ShortListBundledWithFormatNextWord",
             {"NEW", "-lf", "csv"},
             Mode::kList,
             Format::kCsv,
             {},
             "NEW"},
        Case{"ShortHelp", {"-h"}, Mode::kHelp, Format::kText, {}, ""},
        Case{"ShortVersion", {"-V"}, Mode::kVersion, Format::kText, {}, ""},
        Case{"ShortHelpBundledFirstWins",
             {"-hV"},
             Mode::kHelp,
             Format::kText,
             {},
             ""},
        Case{"ShortVersionBundledFirstWins",
             {"-Vh"},
             Mode::kVersion,
             Format::kText,
             {},
             ""},
        Case{"ShortAndLongLastWins",
             {"-fcsv", "--format=json", "A", "B", "-f", "text"},
             Mode::kRoute,
             Format::kText,
             {"A", "B"},
             ""}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

struct ErrorCase {
  const char* name;
  Args args;
  std::string error;
};

class UsageErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(UsageErrorTest, SaysWhat) {
  const ParsedOptions parsed = ParseOptions(GetParam().args);
  EXPECT_EQ(parsed.status.message(), GetParam().error);
  EXPECT_EQ(parsed.status.kind(), StatusKind::kUsage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrorTest,
    testing::Values(
        ErrorCase{
            "UnknownOption", {"--bogus", "A", "B"}, "unknown option '--bogus'"},
        ErrorCase{"UnknownOptionWithValue",
                  {"A", "B", "--bogus=1"},
                  "unknown option '--bogus'"},
        ErrorCase{"ShortOption", {"-x", "A", "B"}, "unknown option '-x'"},
        ErrorCase{"MissingFormat",
                  {"A", "B", "--format"},
                  "option '--format' needs a value"},
        ErrorCase{"UnknownFormat",
                  {"--format=xml", "A", "B"},
                  "unknown format 'xml'; use text, csv, json, geojson or svg"},
        ErrorCase{
            "ValueForAFlag", {"--help=me"}, "option '--help' takes no value"},
        ErrorCase{"OneCity", {"LONDON"}, "one city alone; give two or more"},
        ErrorCase{"NoCities", {"--format=csv"}, "no cities given"},
        ErrorCase{
            "TwoBatchFiles", {"--batch", "a", "b"}, "--batch reads one file"},
        ErrorCase{
            "BatchFileTwice", {"--batch=a", "b"}, "--batch reads one file"},
        ErrorCase{
            "TwoPrefixes", {"--list", "A", "B"}, "--list takes one prefix"},
        ErrorCase{"BatchAndList",
                  {"--batch", "--list"},
                  "--batch and --list cannot be used together"},
        ErrorCase{"UnknownModel",
                  {"--model=grs80", "A", "B"},
                  "unknown model 'grs80'; use sphere or wgs84"},
        ErrorCase{"MissingModel",
                  {"A", "B", "--model"},
                  "option '--model' needs a value"},
        ErrorCase{"OnePoint",
                  {"--points=1", "A", "B"},
                  "--points takes a whole number from 2 to 100000, not '1'"},
        ErrorCase{"TooManyPoints",
                  {"--points", "100001", "A", "B"},
                  "--points takes a whole number from 2 to 100000, not "
                  "'100001'"},
        ErrorCase{"PointsNotANumber",
                  {"--points=12x", "A", "B"},
                  "--points takes a whole number from 2 to 100000, not '12x'"},
        ErrorCase{"PointsSigned",
                  {"--points=+5", "A", "B"},
                  "--points takes a whole number from 2 to 100000, not '+5'"},
        ErrorCase{"ValueForCourse",
                  {"--course=yes", "A", "B"},
                  "option '--course' takes no value"},
        ErrorCase{"ExplainARoute",
                  {"--explain", "A", "B", "C"},
                  "--explain takes one pair of cities"},
        ErrorCase{"ExplainABatch",
                  {"--explain", "--batch"},
                  "--explain takes one pair of cities, not --batch"},
        ErrorCase{"ExplainTheList",
                  {"--list", "--explain"},
                  "--explain takes one pair of cities, not --list"},
        ErrorCase{"ExplainInJson",
                  {"--explain", "--format=json", "A", "B"},
                  "--explain writes plain text; drop --format"},
        ErrorCase{"ExplainPoints",
                  {"--explain", "--points=3", "A", "B"},
                  "--explain writes plain text; drop --points"},
        // The explanation has both models and no courses: what would be
        // dropped unseen is refused.
        ErrorCase{"ExplainAModel",
                  {"--explain", "--model=wgs84", "A", "B"},
                  "--explain compares both models and gives no courses; drop "
                  "--model"},
        ErrorCase{"ExplainTheDefaultModel",
                  {"A", "B", "--model", "sphere", "--explain"},
                  "--explain compares both models and gives no courses; drop "
                  "--model"},
        ErrorCase{"ExplainCourses",
                  {"--course", "--explain", "A", "B"},
                  "--explain compares both models and gives no courses; drop "
                  "--course"},
        // --batch and --list are given once; the value options' last wins.
        ErrorCase{"ListTwice", {"--list=A", "--list=B"}, "--list given twice"},
        ErrorCase{
            "ListTwiceNoValue", {"--list", "--lis"}, "--list given twice"},
        ErrorCase{
            "BatchTwice", {"--batch", "a", "--batch=b"}, "--batch given twice"},
        // A GNU optional value only with '=': the next word is an operand
        // and an option stays an option.
        ErrorCase{"ListThenAnOption", {"--list", "-x"}, "unknown option '-x'"},
        // A value from an untrusted source must not drive the terminal:
        // every quoted value is escaped as a city's name is.
        ErrorCase{
            "FormatEscaped",
            {"--format=\x1b[2Jx", "A", "B"},
            "unknown format '\\x1B[2Jx'; use text, csv, json, geojson or svg"},
        ErrorCase{"ModelEscaped",
                  {"--model", "\x1b]0;x\a", "A", "B"},
                  "unknown model '\\x1B]0;x\\x07'; use sphere or wgs84"},
        ErrorCase{"PointsEscaped",
                  {"--points=\x1b]0;x\a", "A", "B"},
                  "--points takes a whole number from 2 to 100000, not "
                  "'\\x1B]0;x\\x07'"},
        ErrorCase{"UnknownOptionEscaped",
                  {"--\x1b[2J", "A", "B"},
                  "unknown option '--\\x1B[2J'"},
        ErrorCase{"UnknownOptionWithValueEscaped",
                  {"--\x9b"
                   "2J=\x1b",
                   "A", "B"},
                  "unknown option '--\\x9B2J'"},
        ErrorCase{"ShortOptionEscaped",
                  {"-\x1b", "A", "B"},
                  "unknown option '-\\x1B'"},
        // Short options: a missing value names the letter, even in a
        // bundle; the value of -b and -l is never joined.
        ErrorCase{"ShortMissingFormat",
                  {"A", "B", "-f"},
                  "option '-f' needs a value"},
        ErrorCase{"ShortMissingModelInABundle",
                  {"A", "B", "-bm"},
                  "option '-m' needs a value"},
        ErrorCase{"ShortUnknownFormat",
                  {"-fxml", "A", "B"},
                  "unknown format 'xml'; use text, csv, json, geojson or svg"},
        ErrorCase{"ShortUnknownModel",
                  {"-m", "grs80", "A", "B"},
                  "unknown model 'grs80'; use sphere or wgs84"},
        ErrorCase{"ShortUnknownInABundle",
                  {"-bx", "pairs.txt"},
                  "unknown option '-x'"},
        ErrorCase{"ShortListPrefixJoined", {"-lNEW"}, "unknown option '-N'"},
        ErrorCase{"ShortBatchTwice", {"-b", "--batch"}, "--batch given twice"},
        ErrorCase{"ShortListTwiceInABundle", {"-ll"}, "--list given twice"},
        ErrorCase{"ShortBatchAndList",
                  {"-bl"},
                  "--batch and --list cannot be used together"},
        ErrorCase{"ShortCourseIsNone", {"-c", "A", "B"}, "unknown option '-c'"},
        // --step: kilometres, as plain decimals, and not with --points.
        ErrorCase{"StepAndPoints",
                  {"--step=100", "--points=5", "A", "B"},
                  "--points and --step cannot be used together"},
        ErrorCase{"PointsAndStep",
                  {"A", "B", "--points", "5", "--step", "100"},
                  "--points and --step cannot be used together"},
        ErrorCase{"StepTooShort",
                  {"--step=0.2", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0.2'"},
        ErrorCase{"StepZero",
                  {"--step=0", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0'"},
        ErrorCase{"StepNegative",
                  {"--step=-100", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'-100'"},
        ErrorCase{"StepWithABlankBeforeItsUnit",
                  {"--step=100 mi", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'100 mi'"},
        ErrorCase{"StepInAnUnknownUnit",
                  {"--step=100ft", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'100ft'"},
        ErrorCase{"StepTooShortInMiles",
                  {"--step=0.159mi", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0.159mi'"},
        ErrorCase{"StepTooShortInNauticalMiles",
                  {"--step=0.139NMI", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0.139NMI'"},
        ErrorCase{"StepOnlyAUnit",
                  {"--step=km", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'km'"},
        ErrorCase{"UnitsUnknown",
                  {"--units=feet", "A", "B"},
                  "--units takes km, mi or nmi, comma-separated, as km or "
                  "mi,km, not 'feet'"},
        ErrorCase{"UnitsTwice",
                  {"--units=km,mi,km", "A", "B"},
                  "--units names 'km' twice"},
        ErrorCase{"UnitsEmpty",
                  {"--units=", "A", "B"},
                  "--units takes km, mi or nmi, comma-separated, as km or "
                  "mi,km, not ''"},
        ErrorCase{"MissingUnits",
                  {"A", "B", "--units"},
                  "option '--units' needs a value"},
        ErrorCase{"UnitsInGeoJson",
                  {"--units=km", "-fgeojson", "A", "B"},
                  "--units chooses the distances of text, csv or json, not "
                  "geojson"},
        ErrorCase{"UnitsInSvg",
                  {"-fsvg", "--units=mi", "A", "B"},
                  "--units chooses the distances of text, csv or json, not "
                  "svg"},
        ErrorCase{"UnitsWithList",
                  {"-l", "--units=mi"},
                  "--list writes no distances; drop --units"},
        ErrorCase{"ExplainUnits",
                  {"--explain", "--units=mi", "A", "B"},
                  "--explain writes every unit; drop --units"},
        ErrorCase{"StepExponent",
                  {"--step=1e3", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'1e3'"},
        ErrorCase{"StepTwoPoints",
                  {"--step=1.2.3", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'1.2.3'"},
        ErrorCase{"StepOnlyAPoint",
                  {"--step=.", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'.'"},
        ErrorCase{"StepNotANumber",
                  {"--step=inf", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'inf'"},
        ErrorCase{"StepTooLarge",
                  {"--step=1" + std::string(400, '0'), "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'1" +
                      std::string(59, '0') + "...'"},
        ErrorCase{"MissingStep",
                  {"A", "B", "--step"},
                  "option '--step' needs a value"},
        ErrorCase{"ExplainStep",
                  {"--explain", "--step=3", "A", "B"},
                  "--explain writes plain text; drop --step"},
        ErrorCase{"LongValueCut",
                  {"--format=" + std::string(70, 'x')},
                  "unknown format '" + std::string(60, 'x') +
                      "...'; use text, csv, json, geojson or svg"},
        ErrorCase{"DecimalsTen",
                  {"--decimals=10", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '10'"},
        ErrorCase{"DecimalsNegative",
                  {"--decimals=-1", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '-1'"},
        ErrorCase{"DecimalsEmpty",
                  {"--decimals=", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not ''"},
        ErrorCase{"DecimalsWithSign",
                  {"--decimals=+3", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '+3'"},
        ErrorCase{"DecimalsASign",
                  {"--decimals=-0", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '-0'"},
        ErrorCase{"DecimalsBlank",
                  {"--decimals= 3", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not ' 3'"},
        ErrorCase{"DecimalsZeroTen",
                  {"--decimals=010", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '010'"},
        // Help and the version do not hide a bad option or value, before
        // or after them.
        ErrorCase{"VersionThenABadValue",
                  {"--version", "--points=0"},
                  "--points takes a whole number from 2 to 100000, not '0'"},
        ErrorCase{"ABadValueThenVersion",
                  {"--points=0", "-V"},
                  "--points takes a whole number from 2 to 100000, not '0'"},
        ErrorCase{"HelpThenAnUnknownOption",
                  {"--help", "--bogus", "X"},
                  "unknown option '--bogus'"},
        ErrorCase{"HelpThenAMissingValue",
                  {"-h", "--format"},
                  "option '--format' needs a value"},
        // --explain takes exactly two.
        ErrorCase{"ExplainOneCity",
                  {"--explain", "LONDON"},
                  "--explain takes one pair of cities"},
        ErrorCase{"ExplainNoCity",
                  {"--explain"},
                  "--explain takes one pair of cities"},
        ErrorCase{"DecimalsWithExplain",
                  {"--explain", "--decimals=3", "A", "B"},
                  "--explain writes its own decimals; drop --decimals"}),
    [](const testing::TestParamInfo<ErrorCase>& param) {
      return param.param.name;
    });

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
  const ParsedOptions parsed =
      ParseOptions({"--decimals=01", "--points", "005", "A", "B"});
  EXPECT_TRUE(parsed.status.ok()) << parsed.status.message();
  EXPECT_EQ(parsed.options.decimals, 1);
  EXPECT_EQ(parsed.options.points, 5);
  EXPECT_EQ(ParseOptions({"--decimals=00", "A", "B"}).options.decimals, 0);
  EXPECT_EQ(ParseOptions({"--decimals=0000000000000000000009", "A", "B"})
                .options.decimals,
            9);
  EXPECT_EQ(ParseOptions({"--step=0500", "A", "B"}).options.step_kilometers,
            500);
}

// Help and the version win over what goes with what, and over the
// operands, wherever they stand.
TEST(ParseOptionsTest, HelpAndVersionWinOnceTheOptionsRead) {
  for (const Args& args :
       {Args{"--points=5", "--step=10", "--help"}, Args{"LONDON", "-h"},
        Args{"--explain", "--format=csv", "A", "B", "C", "--help", "-V"},
        Args{"--batch", "--list", "-hV"}}) {
    const ParsedOptions parsed = ParseOptions(args);
    EXPECT_TRUE(parsed.status.ok())
        << parsed.status.message() << testing::PrintToString(args);
    EXPECT_EQ(parsed.options.mode, Mode::kHelp) << testing::PrintToString(args);
  }
  const ParsedOptions version = ParseOptions({"A", "--version", "--help"});
  EXPECT_TRUE(version.status.ok()) << version.status.message();
  EXPECT_EQ(version.options.mode, Mode::kVersion);
}

TEST(ParseOptionsTest, TheModelCourseAndPoints) {
  const ParsedOptions defaults = ParseOptions({"A", "B"});
  EXPECT_EQ(defaults.options.model, Model::kSphere);
  EXPECT_FALSE(defaults.options.course);
  EXPECT_EQ(defaults.options.points, 0);
  EXPECT_FALSE(defaults.options.explain);

  const ParsedOptions parsed =
      ParseOptions({"A", "--model", "wgs84", "--course", "B", "--points=2",
                    "--format=geojson"});
  ASSERT_TRUE(parsed.status.ok()) << parsed.status.message();
  EXPECT_EQ(parsed.options.model, Model::kWgs84);
  EXPECT_TRUE(parsed.options.course);
  EXPECT_EQ(parsed.options.points, 2);
  EXPECT_EQ(parsed.options.format, Format::kGeoJson);
  EXPECT_EQ(parsed.options.cities, (Args{"A", "B"}));

  EXPECT_EQ(ParseOptions({"--points=100000", "A", "B"}).options.points, 100000);
  EXPECT_EQ(ParseOptions({"-m", "wgs84", "A", "B"}).options.model,
            Model::kWgs84);
  EXPECT_EQ(ParseOptions({"A", "B", "-mwgs84"}).options.model, Model::kWgs84);
  const ParsedOptions explain = ParseOptions({"--explain", "A", "B"});
  EXPECT_TRUE(explain.status.ok()) << explain.status.message();
  EXPECT_TRUE(explain.options.explain);
}

TEST(ParseOptionsTest, TheStep) {
  EXPECT_EQ(ParseOptions({"A", "B"}).options.step_kilometers, 0);
  for (const auto& [text, kilometers] :
       {std::pair<const char*, double>{"500", 500},
        {"12.5", 12.5},
        {"0.25", 0.25},
        {".5", 0.5},
        {"7.", 7},
        {"20000", 20000},
        {"1000000", 1e6}}) {
    const ParsedOptions parsed =
        ParseOptions({"--format=geojson", std::string("--step=") + text, "A",
                      "B", "-mwgs84"});
    EXPECT_TRUE(parsed.status.ok()) << parsed.status.message() << text;
    EXPECT_EQ(parsed.options.step_kilometers, kilometers) << text;
    EXPECT_EQ(parsed.options.points, 0) << text;
    EXPECT_EQ(parsed.options.model, Model::kWgs84) << text;
  }
  EXPECT_EQ(ParseOptions({"--step", "100", "--step=200", "A", "B"})
                .options.step_kilometers,
            200);
}

// A step in another unit is kilometres by the model's own factors, given
// before or after the model: the sphere's mile is 111.203 / 69.113 km.
TEST(ParseOptionsTest, TheStepInOtherUnits) {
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
    args.insert(args.end(), {"A", "B"});
    const ParsedOptions parsed = ParseOptions(args);
    ASSERT_TRUE(parsed.status.ok()) << parsed.status.message();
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

  const ParsedOptions units =
      ParseOptions({"--units=km,mi", "-fcsv", "A", "B"});
  ASSERT_TRUE(units.status.ok()) << units.status.message();
  EXPECT_TRUE(units.options.units_given);
  ASSERT_EQ(units.options.units.size(), 2u);
  EXPECT_EQ(units.options.units[0], LengthUnit::kKilometers);
  EXPECT_EQ(units.options.units[1], LengthUnit::kStatuteMiles);
  // The last of a repeated --units counts.
  EXPECT_EQ(
      ParseOptions({"--units=km", "--units=nmi", "A", "B"}).options.units[0],
      LengthUnit::kNauticalMiles);

  const ParsedOptions matrix = ParseOptions({"--matrix", "A"});
  ASSERT_TRUE(matrix.status.ok()) << matrix.status.message();
  EXPECT_EQ(matrix.options.mode, Mode::kMatrix);
  EXPECT_FALSE(matrix.options.matrix_from_batch);
  EXPECT_EQ(matrix.options.cities, Args{"A"});
  const ParsedOptions batch =
      ParseOptions({"-b", "--matrix", "--units=mi", "-fjson", "f.txt"});
  ASSERT_TRUE(batch.status.ok()) << batch.status.message();
  EXPECT_EQ(batch.options.mode, Mode::kMatrix);
  EXPECT_TRUE(batch.options.matrix_from_batch);
  EXPECT_EQ(batch.options.file, "f.txt");
  EXPECT_EQ(ParseOptions({"--matrix", "--batch=g.txt"}).options.file, "g.txt");
}

TEST(ParseOptionsTest, ParsesTheSameTwiceInARow) {
  // getopt_long keeps its place between calls unless told to start over.
  for (int i = 0; i < 3; ++i) {
    const ParsedOptions parsed = ParseOptions({"--format=csv", "A", "B"});
    EXPECT_TRUE(parsed.status.ok()) << parsed.status.message();
    EXPECT_EQ(parsed.options.cities, (Args{"A", "B"}));
  }
}

}  // namespace
}  // namespace airdist
