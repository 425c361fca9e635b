// The real program on the command line: arguments in, exit status, exact
// standard output and standard error out, for each mode and each error.
#include <gtest/gtest.h>

#include "testing/app/end_to_end_run.h"
#include "testing/app/end_to_end_test.h"

namespace airdist {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Table, EndToEndTest,
    testing::Values(
        Case{"NearAPosition",
             {"--near", "--count=2", "--kind=cities", "51.47,-0.45"},
             "",
             0,
             "THE DISTANCE FROM 51.47,-0.45 TO LONDON IS:\n"
             "    19.5 STATUTE MILES      16.9 NAUTICAL MILES      31.3 "
             "KILOMETERS\n"
             "INITIAL COURSE 83.7  FINAL COURSE 84.1\n"
             "THE DISTANCE FROM 51.47,-0.45 TO LIVERPOOL IS:\n"
             "   171.2 STATUTE MILES     148.8 NAUTICAL MILES     275.5 "
             "KILOMETERS\n"
             "INITIAL COURSE 322.5  FINAL COURSE 320.5\n",
             ""},
        // Blank lines and comments answer nothing; a bad line its record.
        Case{"NearBatchInStepWithItsLines",
             {"-b", "--near", "--count=1", "--kind=cities", "-fjson"},
             "TOKYO\n\n# c\nnowhere\n",
             1,
             "{\"line\":1,\"origin\":{\"number\":304,\"name\":\"TOKYO\","
             "\"latitude\":35.75,\"longitude\":139.75},\"destination\":{"
             "\"number\":275,\"name\":\"SHANGHAI\",\"latitude\":31.2222,"
             "\"longitude\":121.4581},\"arc_degrees\":15.8857,"
             "\"statute_miles\":1097.9,\"nautical_miles\":954.1,"
             "\"kilometers\":1766.5,\"initial_course\":258.7,"
             "\"final_course\":248.5,\"model\":\"sphere\",\"error\":null}\n"
             "{\"line\":4,\"origin\":null,\"destination\":null,"
             "\"arc_degrees\":null,\"statute_miles\":null,"
             "\"nautical_miles\":null,\"kilometers\":null,"
             "\"initial_course\":null,\"final_course\":null,\"model\":null,"
             "\"error\":\"no city 'nowhere'\"}\n",
             "airdist: line 4: no city 'nowhere'\n"},
        Case{"NearWithoutAPlace",
             {"--near"},
             "",
             2,
             "",
             "airdist: --near takes one PLACE\n" + kTry},
        // The usual spelling finds the row; the output gives its own name.
        Case{"AliasesPrintTheTablesNames",
             {"brussels", "sao paulo"},
             "",
             0,
             "THE DISTANCE FROM BRUSSELLS TO SAO PAULA IS:\n"
             " 6,004.7 STATUTE MILES   5,217.9 NAUTICAL MILES   9,661.6 "
             "KILOMETERS\n",
             ""},
        Case{"SharedNameListsPositions",
             {"syracuse", "london"},
             "",
             1,
             "",
             "airdist: 'syracuse' matches 2 cities: 294 SYRACUSE "
             "(43.0511,-76.1539), 295 SYRACUSE (43.1122,-76.1089); give a "
             "number\n"},
        Case{"Pair",
             {"LONDON", "PARIS"},
             "",
             0,
             "THE DISTANCE FROM LONDON TO PARIS IS:\n"
             "   211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 "
             "KILOMETERS\n",
             ""},
        Case{"Csv",
             {"tokyo", "--format", "csv", "#246"},
             "",
             0,
             kCsvHeader +
                 "304,TOKYO,246,RIO DE JANEIRO,166.8887,11534.2,10022.9,"
                 "18558.5,12.2,169.3,sphere\n",
             ""},
        Case{"NotFound",
             {"LONDON", "MONTEVIDEU"},
             "",
             1,
             "",
             "airdist: no city 'MONTEVIDEU'; did you mean 190 MONTIVIDEO?\n"},
        Case{"Ambiguous",
             {"NEW YORK", "LONDON"},
             "",
             1,
             "",
             "airdist: 'NEW YORK' matches 2 cities: 202 NEW YORK JFK, 203 NEW "
             "YORK LGA; give a number\n"},
        Case{"UnknownOption",
             {"--metric", "LONDON", "PARIS"},
             "",
             2,
             "",
             "airdist: unknown option '--metric'\n" + kTry},
        Case{"ControlBytesEscaped",
             {"--format=\x1b[2Jx", "LONDON", "PARIS"},
             "",
             2,
             "",
             "airdist: unknown format '\\x1B[2Jx'; use text, csv, json, "
             "geojson or svg\n" +
                 kTry},
        Case{"MissingValue",
             {"LONDON", "PARIS", "--format"},
             "",
             2,
             "",
             "airdist: option '--format' needs a value\n" + kTry},
        Case{"OneCity",
             {"LONDON"},
             "",
             2,
             "",
             "airdist: one city alone; give two or more\n" + kTry},
        Case{"Version",
             {"--version"},
             "",
             0,
             "airdist " AIRDIST_VERSION "\n"
             "Copyright (C) 2026 the airdist developers\n"
             "License MIT: <https://opensource.org/licenses/MIT>.\n"
             "This is free software: you are free to change and redistribute "
             "it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n",
             ""},
        Case{
            "ListJson",
            {"--list=zur", "--format=json"},
            "",
            0,
            R"({"number":337,"name":"ZURICH","latitude":47.3833,"longitude":8.55})"
            "\n",
            ""},
        Case{"BatchFromStandardInput",
             {"--format=csv", "--batch", "-"},
             "# pairs\r\nLONDON , PARIS\r\nATLANTIS,ROME\r\n",
             1,
             "line," + kCsvHeader.substr(0, kCsvHeader.size() - 1) +
                 ",error\n"
                 "2,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
                 "sphere,\n"
                 "3,,,,,,,,,,,,no city 'ATLANTIS'; did you mean 16 ATLANTA?\n",
             "airdist: line 3: no city 'ATLANTIS'; did you mean 16 ATLANTA?\n"},
        Case{"BatchFileMissing",
             {"--batch", "/nonexistent/pairs"},
             "",
             1,
             "",
             "airdist: cannot open '/nonexistent/pairs': No such file or "
             "directory\n"},
        Case{"BatchFileIsADirectory",
             {"--batch", "/"},
             "",
             1,
             "",
             "airdist: cannot read '/': Is a directory\n"},
        Case{"EllipsoidWithCourse",
             {"--course", "LONDON", "PARIS", "--model", "wgs84"},
             "",
             0,
             "THE DISTANCE FROM LONDON TO PARIS ON THE ELLIPSOID IS:\n"
             "   211.2 STATUTE MILES     183.6 NAUTICAL MILES     340.0 "
             "KILOMETERS\n"
             "INITIAL COURSE 149.4  FINAL COURSE 151.2\n",
             ""},
        Case{"TooFewPoints",
             {"--points=1", "LONDON", "PARIS"},
             "",
             2,
             "",
             "airdist: --points takes a whole number from 2 to 100000, not "
             "'1'\n" +
                 kTry},
        Case{"ExplainABatch",
             {"--batch", "--explain"},
             "LONDON,PARIS\n",
             2,
             "",
             "airdist: --explain takes one pair of cities, not --batch\n" +
                 kTry}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace airdist
