// The usage errors of the options: unknown options, modes that do not go
// together, --explain's limits, quoted values escaped, short options.
#include <gtest/gtest.h>

#include "cli/options.h"
#include "testing/cli/usage_error_test.h"

namespace airdist {
namespace {

// Each row is a test name, the arguments and the message expected. Some turn on how getopt_long
// reads words: "--lis" is a unique abbreviation, so it counts as a second --list; "-lNEW" has no
// joined value, so 'N' is read as the next short option of the bundle; "--batch=a" already names a
// file, so the operand "b" is one too many. In UnknownOptionWithValueEscaped the literal is split
// after \x9b because a hex escape in C++ takes in all hex digits that follow, and the '2' would
// become part of it.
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
        ErrorCase{
            "ShortCourseIsNone", {"-c", "A", "B"}, "unknown option '-c'"}),
    [](const testing::TestParamInfo<ErrorCase>& param) {
      // The row's name ends the test's name, so a new row needs a unique one made of letters and
      // digits, with no blanks or dashes.
      return param.param.name;
    });

}  // namespace
}  // namespace airdist
