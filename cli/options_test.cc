// The options read into a mode, a format and operands, in each of the
// forms they are given.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace airdist
