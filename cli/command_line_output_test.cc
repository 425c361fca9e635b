// The command line in-process on string-backed streams: the whole output
// of each mode in each format, and each usage error's.
#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "testing/cli/command_line_cases.h"
#include "testing/cli/command_line_run.h"
#include "testing/cli/output_test.h"

namespace airdist {
namespace {

// Each case hands OutputTest a name, the arguments and the exact standard output, then the exit
// status and standard error where these differ from a plain success. The statuses sort failures: 1
// when no city matches, 2 for a usage error, whose message ends with the line that points to
// --help. Expected figures are literals, so any change of rounding, spacing or column order shows.
// A total is not the sum of the rounded legs: 183.4 and 597.3 nautical miles total 780.8, not
// 780.7. The lambda makes the case's name the test's name, so names must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Formats, OutputTest,
    testing::Values(
        Case{"PairText", {"LONDON", "PARIS"}, kLondonParisText},
        Case{
            "PairCsv",
            {"--format=csv", "202", "london"},
            kCsvHeader +
                "202,NEW YORK JFK,167,LONDON,50.0829,3461.4,3007.9,5569.4,51.2,"
                "108.2,sphere\n"},
        Case{
            "PairJson",
            {"--format=json", "LONDON", "PARIS"},
            R"({"origin":)" + kLondonJson + R"(,"destination":)" + kParisJson +
                R"(,"arc_degrees":3.0543,"statute_miles":211.1,)"
                R"("nautical_miles":183.4,"kilometers":339.7,"initial_course":149.5,)"
                R"("final_course":151.3,"model":"sphere"})"
                "\n"},
        Case{
            "SameCityIsZero",
            {"--format=json", "ROME", "#252"},
            R"({"origin":)" + kRomeJson +
                R"(,"destination":{"number":252,)"
                R"("name":"ROME","latitude":41.8833,"longitude":12.5},)"
                R"("arc_degrees":0.0,"statute_miles":0.0,)"
                R"("nautical_miles":0.0,"kilometers":0.0,"initial_course":0.0,)"
                R"("final_course":0.0,"model":"sphere"})"
                "\n"},
        Case{"RouteText",
             {"LONDON", "PARIS", "ROME"},
             kLondonParisText +
                 "THE DISTANCE FROM PARIS TO ROME IS:\n"
                 "   687.4 STATUTE MILES     597.3 NAUTICAL MILES   1,106.0 "
                 "KILOMETERS\n"
                 "TOTAL:\n"
                 "   898.5 STATUTE MILES     780.8 NAUTICAL MILES   1,445.7 "
                 "KILOMETERS\n"},
        Case{"RouteCsv",
             {"LONDON", "PARIS", "ROME", "--format", "csv"},
             kCsvHeader +
                 "167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
                 "sphere\n" +
                 "218,PARIS,251,ROME,9.9461,687.4,597.3,1106.0,130.6,137.9,"
                 "sphere\n" +
                 ",TOTAL,,TOTAL,13.0005,898.5,780.8,1445.7,,,sphere\n"},
        Case{
            "RouteJson",
            {"--format=json", "LONDON", "PARIS", "ROME"},
            R"({"origin":)" + kLondonJson + R"(,"destination":)" + kParisJson +
                R"(,"arc_degrees":3.0543,"statute_miles":211.1,)"
                R"("nautical_miles":183.4,"kilometers":339.7,"initial_course":149.5,)"
                R"("final_course":151.3,"model":"sphere"})"
                "\n" +
                R"({"origin":)" + kParisJson + R"(,"destination":)" +
                kRomeJson +
                R"(,"arc_degrees":9.9461,"statute_miles":687.4,)"
                R"("nautical_miles":597.3,"kilometers":1106.0,"initial_course":130.6,)"
                R"("final_course":137.9,"model":"sphere"})"
                "\n"
                R"({"total":{"arc_degrees":13.0005,"statute_miles":898.5,)"
                R"("nautical_miles":780.8,"kilometers":1445.7,"model":"sphere"}})"
                "\n"},
        Case{"ListText",
             {"--list", "z"},
             "  336  ZANESVILLE        39.9404 N   82.0132 W\n"
             "  337  ZURICH            47.3833 N    8.5500 E\n"},
        Case{"ListTextSouthAndGreenwich",
             {"--list", "L"},
             "  153  LAFAYETTE         30.2241 N   92.0198 W\n"
             "  155  LANSING           42.7325 N   84.5555 W\n"
             "  156  LAREDO            27.5064 N   99.5075 W\n"
             "  157  LAS VEGAS         36.0800 N  115.1520 W\n"
             "  158  LAS VEGAS         36.1722 N  115.1440 W\n"
             "  159  LENINGRAD         59.9386 N   30.3141 E\n"
             "  160  LEXINGTON         37.9887 N   84.4777 W\n"
             "  161  LIMA OH           40.7426 N   84.1052 W\n"
             "  162  LIMA PERU         12.1000 S   77.0500 W\n"
             "  163  LINCOLN           40.8000 N   96.6670 W\n"
             "  164  LISBON            38.7251 N    9.1498 W\n"
             "  165  LITTLE ROCK       34.7465 N   92.2896 W\n"
             "  166  LIVERPOOL         53.4106 N    2.9779 W\n"
             "  167  LONDON            51.5000 N    0.0000 E\n"
             "  168  LONG BEACH        33.7670 N  118.1892 W\n"
             "  169  LOS ANGELES       34.0522 N  118.2437 W\n"
             "  170  LOUISVILLE        38.2542 N   85.7594 W\n"
             "  171  LOWELL            42.6334 N   71.3162 W\n"
             "  172  LUBBOCK           33.5779 N  101.8552 W\n"
             "  173  LUXEMBOURG        49.6098 N    6.1327 E\n"},
        Case{"ListCsv",
             {"--format=csv", "--list=QU"},
             "number,name,latitude,longitude\n"
             "237,QUEBEC,46.8123,-71.2145\n"
             "238,QUITO,-0.14,-78.3\n"},
        Case{
            "ListJson",
            {"--list", "BRISB", "--format=json"},
            R"({"number":46,"name":"BRISBANE","latitude":-27.5,"longitude":153})"
            "\n"},
        // Nothing matches: not even a header.
        Case{"ListNothing",
             {"--format=csv", "--list", "XQ"},
             "",
             1,
             "airdist: no city begins with 'XQ'\n"},
        Case{"ListNothingGeoJson",
             {"-fgeojson", "--list", "XQ"},
             "",
             1,
             "airdist: no city begins with 'XQ'\n"},
        Case{"ListNothingSvg",
             {"-l", "-fsvg", "XQ"},
             "",
             1,
             "airdist: no city begins with 'XQ'\n"},
        Case{"Version",
             {"--version"},
             "airdist " AIRDIST_VERSION "\n"
             "Copyright (C) 2026 the airdist developers\n"
             "License MIT: <https://opensource.org/licenses/MIT>.\n"
             "This is free software: you are free to change and redistribute "
             "it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n"},
        Case{"UsageError",
             {"--format=xml", "A", "B"},
             "",
             2,
             "airdist: unknown format 'xml'; use text, csv, json, geojson or "
             "svg\n"
             "Try 'airdist --help'.\n"},
        Case{"OneCityAlone",
             {"PARIS"},
             "",
             2,
             "airdist: one city alone; give two or more\n"
             "Try 'airdist --help'.\n"},
        Case{"SphereWithCourse",
             {"LONDON", "PARIS", "--course"},
             kLondonParisText + "INITIAL COURSE 149.5  FINAL COURSE 151.3\n"},
        Case{"EllipsoidText",
             {"--model=wgs84", "LONDON", "PARIS", "--course"},
             "THE DISTANCE FROM LONDON TO PARIS ON THE ELLIPSOID IS:\n"
             "   211.2 STATUTE MILES     183.6 NAUTICAL MILES     340.0 "
             "KILOMETERS\n"
             "INITIAL COURSE 149.4  FINAL COURSE 151.2\n"},
        Case{"EllipsoidRouteCsv",
             {"--model=wgs84", "--format=csv", "LONDON", "PARIS", "ROME"},
             kCsvHeader +
                 "167,LONDON,218,PARIS,3.0582,211.2,183.6,340.0,149.4,151.2,"
                 "wgs84\n"
                 "218,PARIS,251,ROME,9.9633,688.0,597.9,1107.3,130.5,137.8,"
                 "wgs84\n"
                 ",TOTAL,,TOTAL,13.0215,899.3,781.5,1447.2,,,wgs84\n"},
        Case{"PointsText",
             {"--points=3", "LONDON", "PARIS"},
             kLondonParisText +
                 "POINT     1  51.5000 N    0.0000 E       0.0 KILOMETERS\n"
                 "POINT     2  50.1780 N    1.2109 E     169.8 KILOMETERS\n"
                 "POINT     3  48.8441 N    2.3562 E     339.7 KILOMETERS\n"},
        Case{"PointsCsv",
             {"--points=2", "--format=csv", "LONDON", "PARIS", "LONDON"},
             "origin_number,origin,destination_number,destination,arc_degrees,"
             "statute_miles,nautical_miles,kilometers,initial_course,"
             "final_course,model,point,latitude,longitude,point_kilometers\n"
             "167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
             "sphere,,,,\n"
             "167,LONDON,218,PARIS,,,,,,,sphere,1,51.5,0,0.0\n"
             "167,LONDON,218,PARIS,,,,,,,sphere,2,48.8441,2.3562,339.7\n"
             "218,PARIS,167,LONDON,3.0543,211.1,183.4,339.7,331.3,329.5,"
             "sphere,,,,\n"
             "218,PARIS,167,LONDON,,,,,,,sphere,1,48.8441,2.3562,0.0\n"
             "218,PARIS,167,LONDON,,,,,,,sphere,2,51.5,0,339.7\n"
             ",TOTAL,,TOTAL,6.1087,422.2,366.9,679.3,,,sphere,,,,\n"},
        Case{
            "PointsJson",
            {"--points=2", "--format=json", "--model=wgs84", "LONDON", "PARIS"},
            R"({"origin":)" + kLondonJson + R"(,"destination":)" + kParisJson +
                R"(,"arc_degrees":3.0582,"statute_miles":211.2,)"
                R"("nautical_miles":183.6,"kilometers":340.0,)"
                R"("initial_course":149.4,"final_course":151.2,)"
                R"("model":"wgs84","points":[)"
                R"({"point":1,"latitude":51.5,"longitude":0,)"
                R"("kilometers":0.0},)"
                R"({"point":2,"latitude":48.8441,"longitude":2.3562,)"
                R"("kilometers":340.0}]})"
                "\n"},
        Case{"ExplainARoute",
             {"--explain", "LONDON", "PARIS", "ROME"},
             "",
             2,
             "airdist: --explain takes one pair of cities\n"
             "Try 'airdist --help'.\n"},
        Case{"UnknownModel",
             {"--model=flat", "LONDON", "PARIS"},
             "",
             2,
             "airdist: unknown model 'flat'; use sphere or wgs84\n"
             "Try 'airdist --help'.\n"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace airdist
