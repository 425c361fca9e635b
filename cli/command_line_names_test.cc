// The command line in-process on string-backed streams: a city not found,
// or given by too few letters, or as the words of a name unquoted.
#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "testing/cli/command_line_cases.h"
#include "testing/cli/command_line_run.h"
#include "testing/cli/output_test.h"

namespace airdist {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Formats, OutputTest,
    testing::Values(
        // A failed city prints nothing on standard output.
        Case{"FailedCityPrintsNothing",
             {"--format=csv", "LONDON", "MONTEVIDEU", "NEW"},
             "",
             1,
             "airdist: no city 'MONTEVIDEU'; did you mean 190 MONTIVIDEO?\n"
             "airdist: 'NEW' matches 8 cities: 197 NEW BEDFORD, 198 NEW DELHI "
             "(28.6167,77.2167), 199 NEW DELHI (28.6333,77.2), 200 NEW HAVEN, "
             "201 NEW ORLEANS, 202 NEW YORK "
             "JFK, 203 NEW YORK LGA, 204 NEWARK; give a number\n"},
        // The words of one name given apart: said, with the quoting,
        // after the messages of the words; nothing is guessed ("jfk" alone
        // is an airport).
        Case{"WordsOfOneName",
             {"new", "york", "jfk", "london"},
             "",
             1,
             "airdist: 'new' matches 8 cities: 197 NEW BEDFORD, 198 NEW DELHI "
             "(28.6167,77.2167), 199 NEW DELHI (28.6333,77.2), 200 NEW HAVEN, "
             "201 NEW ORLEANS, 202 NEW YORK "
             "JFK, 203 NEW YORK LGA, 204 NEWARK; give a number\n"
             "airdist: 'new york jfk' is one name: quote it, as in airdist "
             "'NEW YORK JFK' LONDON\n"},
        // An alias's words too, quoted by the table's own name.
        Case{"WordsOfAnAlias",
             {"sao", "paulo", "london"},
             "",
             1,
             "airdist: no city 'paulo'\n"
             "airdist: 'sao paulo' is one name: quote it, as in airdist 'SAO "
             "PAULA' LONDON\n"},
        Case{"WordsOfAnAmbiguousName",
             {"new", "york", "london"},
             "",
             1,
             "airdist: 'new' matches 8 cities: 197 NEW BEDFORD, 198 NEW DELHI "
             "(28.6167,77.2167), 199 NEW DELHI (28.6333,77.2), 200 NEW HAVEN, "
             "201 NEW ORLEANS, 202 NEW YORK "
             "JFK, 203 NEW YORK LGA, 204 NEWARK; give a number\n"
             "airdist: 'new york' is one name (202 NEW YORK JFK, 203 NEW YORK "
             "LGA): quote it, as in airdist 'NEW YORK JFK' LONDON\n"},
        Case{"TwoNamesApartAndACityNotFound",
             {"--format=csv", "St.", "Louis", "atlantis", "las", "vegas"},
             "",
             1,
             "airdist: 'St.' matches 3 cities: 286 ST. JOSEPH, 287 ST. LOUIS, "
             "288 ST. PAUL; give a number\n"
             "airdist: no city 'atlantis'; did you mean 16 ATLANTA?\n"
             "airdist: 'las' matches 2 cities: 157 LAS VEGAS (36.08,-115.152), "
             "158 LAS VEGAS (36.1722,-115.144); "
             "give a number\n"
             "airdist: no city 'vegas'\n"
             "airdist: 'St. Louis' is one name: quote it, as in airdist 'ST. "
             "LOUIS' 'atlantis' 'LAS VEGAS'\n"
             "airdist: 'las vegas' is one name (157 LAS VEGAS "
             "(36.08,-115.152), 158 LAS VEGAS (36.1722,-115.144)): "
             "quote it, as in airdist 'ST. LOUIS' 'atlantis' 'LAS VEGAS'\n"},
        // Words that each resolve are cities, whatever they make together.
        // Words that each resolve are cities, though PORTLAND OR is a
        // name too.
        Case{"CitiesThatMakeANameAreNotJoined",
             {"portland", "or", "xq"},
             "",
             1,
             "airdist: no city 'xq'\n"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace airdist
