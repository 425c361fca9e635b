// The command line in-process on string-backed streams: each mode in each
// format, the batch with good and bad lines, and every failure's status.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cities/city_table.h"
#include "testing/cities/table_city.h"
#include "testing/cli/command_line_run.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

const std::string kLondonParisText =
    "THE DISTANCE FROM LONDON TO PARIS IS:\n"
    "   211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 KILOMETERS\n";
const std::string kCsvHeader =
    "origin_number,origin,destination_number,destination,arc_degrees,"
    "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
    "model\n";
// A batch's rows: the input line first, the error last.
const std::string kBatchCsvHeader =
    "line," + kCsvHeader.substr(0, kCsvHeader.size() - 1) + ",error\n";
const std::string kLondonJson =
    R"({"number":167,"name":"LONDON","latitude":51.5,"longitude":0})";
const std::string kParisJson =
    R"({"number":218,"name":"PARIS","latitude":48.8441,"longitude":2.3562})";
const std::string kRomeJson =
    R"({"number":251,"name":"ROME","latitude":41.8833,"longitude":12.5})";

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string out;
  int status = 0;
  std::string err = "";
};

class OutputTest : public testing::TestWithParam<Case> {};

TEST_P(OutputTest, WritesExactly) {
  const CommandLineRun run = RunOnStrings(GetParam().args);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, GetParam().err);
  EXPECT_EQ(run.status, GetParam().status);
}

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
             "airdist: no city 'xq'\n"},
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

TEST(CommandLineTest, HelpGoesToStandardOutput) {
  const CommandLineRun run = RunOnStrings({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("Usage: airdist ", 0), 0u);
  for (const char* form :
       {"--batch [FILE]", "--list [PREFIX]", "--format", "--version",
        "CITY CITY [CITY...]", "--explain CITY CITY", "--model=MODEL",
        "--course", "--points=N", "geojson", "wgs84"}) {
    EXPECT_NE(run.out.find(form), std::string::npos) << form;
  }
  // It fits a terminal of 80 columns.
  size_t start = 0;
  for (size_t end; (end = run.out.find('\n', start)) != std::string::npos;
       start = end + 1) {
    EXPECT_LT(end - start, 80u) << run.out.substr(start, end - start);
  }
}

// Every row of the table, read back from the json and the csv listings:
// the same single, north and east positive.
TEST(ListTest, EveryRowReadsBackAsStored) {
  const CityTable& table = FilledTable();
  const CommandLineRun json = RunOnStrings({"--list", "--format=json"});
  const CommandLineRun csv = RunOnStrings({"--list", "--format=csv"});
  std::istringstream json_lines(json.out);
  std::istringstream csv_lines(csv.out);
  std::string line;
  std::getline(csv_lines, line);
  EXPECT_EQ(line, "number,name,latitude,longitude");
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const size_t i = static_cast<size_t>(n);
    ASSERT_TRUE(std::getline(json_lines, line));
    const nlohmann::json row = nlohmann::json::parse(line);
    EXPECT_EQ(row["number"], n);
    EXPECT_EQ(row["name"], table.names[i]);
    EXPECT_EQ(row["latitude"].get<float>(), table.latitudes[i]) << n;
    EXPECT_EQ(row["longitude"].get<float>(), -table.longitudes[i]) << n;

    ASSERT_TRUE(std::getline(csv_lines, line));
    std::istringstream fields(line);
    std::string number, name, latitude, longitude;
    std::getline(fields, number, ',');
    std::getline(fields, name, ',');
    std::getline(fields, latitude, ',');
    std::getline(fields, longitude, ',');
    EXPECT_EQ(number, std::to_string(n));
    EXPECT_EQ(name, table.names[i]);
    EXPECT_EQ(std::strtof(latitude.c_str(), nullptr), table.latitudes[i]);
    EXPECT_EQ(std::strtof(longitude.c_str(), nullptr), -table.longitudes[i]);
  }
  EXPECT_FALSE(std::getline(json_lines, line));
}

TEST(CommandLineTest, JsonParsesBackWithEveryField) {
  for (const char* model : {"sphere", "wgs84"}) {
    const CommandLineRun run = RunOnStrings(
        {"--format=json", "--model", model, "NOME", "TOKYO", "LONDON"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<nlohmann::json> records;
    size_t start = 0;
    for (size_t end; (end = run.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
      records.push_back(
          nlohmann::json::parse(run.out.substr(start, end - start)));
    }
    ASSERT_EQ(records.size(), 3u);
    for (const nlohmann::json& leg : {records[0], records[1]}) {
      for (const char* field :
           {"arc_degrees", "statute_miles", "nautical_miles", "kilometers",
            "initial_course", "final_course"}) {
        EXPECT_TRUE(leg.at(field).is_number()) << field;
      }
      EXPECT_EQ(leg.at("model"), model);
      EXPECT_GE(leg.at("initial_course").get<double>(), 0);
      EXPECT_LT(leg.at("final_course").get<double>(), 360);
    }
    EXPECT_EQ(records[0].at("origin").at("longitude"), -165.417);
    EXPECT_EQ(records[2].at("total").at("model"), model);
    EXPECT_NEAR(records[2].at("total").at("kilometers").get<double>(),
                records[0].at("kilometers").get<double>() +
                    records[1].at("kilometers").get<double>(),
                0.1);
  }
}

// On short legs the sphere and the ellipsoid steer nearly alike: the
// courses printed by the two models differ by well under a degree.
TEST(CommandLineTest, TheModelsCoursesAgreeOnShortLegs) {
  const std::string pairs =
      "LONDON,PARIS\nBOSTON,NEW YORK JFK\nBALTIMORE,WASHINGTON\n"
      "GLASGOW,LONDON\nLOS ANGELES,SAN DIEGO\nRIO DE JANEIRO,SAO PAULA\n";
  const CommandLineRun sphere =
      RunOnStrings({"--batch", "--format=json"}, pairs);
  const CommandLineRun wgs84 =
      RunOnStrings({"--batch", "--format=json", "--model=wgs84"}, pairs);
  ASSERT_EQ(sphere.status, 0) << sphere.err;
  ASSERT_EQ(wgs84.status, 0) << wgs84.err;
  size_t a = 0;
  size_t b = 0;
  int legs = 0;
  for (size_t a_end, b_end;
       (a_end = sphere.out.find('\n', a)) != std::string::npos &&
       (b_end = wgs84.out.find('\n', b)) != std::string::npos;
       a = a_end + 1, b = b_end + 1, ++legs) {
    const auto s = nlohmann::json::parse(sphere.out.substr(a, a_end - a));
    const auto e = nlohmann::json::parse(wgs84.out.substr(b, b_end - b));
    ASSERT_LT(e.at("kilometers").get<double>(), 1000);
    for (const char* course : {"initial_course", "final_course"}) {
      const double turn = std::remainder(
          s.at(course).get<double>() - e.at(course).get<double>(), 360.0);
      EXPECT_LT(std::fabs(turn), 0.5)
          << s.at("origin").at("name") << " " << course;
    }
  }
  EXPECT_EQ(legs, 6);
}

TEST(CommandLineTest, GeoJsonDrawsSixtyFourPointsUnlessTold) {
  for (const auto& [points, expected] :
       {std::pair<const char*, size_t>{nullptr, 64},
        std::pair<const char*, size_t>{"--points=5", 5}}) {
    std::vector<std::string> args = {"--format=geojson", "LONDON", "PARIS"};
    if (points != nullptr) args.push_back(points);
    const CommandLineRun run = RunOnStrings(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto collection = nlohmann::json::parse(run.out);
    const auto& line = collection.at("features").at(2);
    EXPECT_EQ(line.at("geometry").at("type"), "LineString");
    EXPECT_EQ(line.at("geometry").at("coordinates").size(), expected);
    EXPECT_EQ(line.at("properties").count("points"), 0u);
  }
}

// --step places the points of every format that shows them: LONDON to
// PARIS every 100 km is 0, 100, 200, 300 and the whole leg.
TEST(CommandLineTest, AStepPlacesThePointsOfEveryFormat) {
  for (const char* model : {"-msphere", "-mwgs84"}) {
    SCOPED_TRACE(model);
    const std::string last =
        std::string(model) == "-msphere" ? "339.7" : "340.0";
    const CommandLineRun text =
        RunOnStrings({"--step=100", model, "LONDON", "PARIS"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 7);
    EXPECT_NE(text.out.find("     200.0 KILOMETERS\nPOINT     4"),
              std::string::npos);
    EXPECT_NE(text.out.find("POINT     5  48.8441 N    2.3562 E     " + last +
                            " KILOMETERS\n"),
              std::string::npos);

    const CommandLineRun csv =
        RunOnStrings({"-fcsv", "--step=100", model, "LONDON", "PARIS"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 7);
    EXPECT_NE(csv.out.find(",4,"), std::string::npos);
    EXPECT_NE(csv.out.find(",5,48.8441,2.3562," + last + "\n"),
              std::string::npos);

    const CommandLineRun json =
        RunOnStrings({"-f", "json", "--step=100", model, "LONDON", "PARIS"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto points = nlohmann::json::parse(json.out).at("points");
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[3].at("kilometers"), 300.0);
    EXPECT_EQ(points[4].at("latitude"), 48.8441);
    EXPECT_EQ(points[4].at("kilometers").dump(), last);

    const CommandLineRun geojson =
        RunOnStrings({"-fgeojson", "--step", "100", model, "LONDON", "PARIS"});
    ASSERT_EQ(geojson.status, 0) << geojson.err;
    const auto line = nlohmann::json::parse(geojson.out).at("features").at(2);
    EXPECT_EQ(line.at("geometry").at("coordinates").size(), 5u);
    EXPECT_EQ(line.at("geometry").at("coordinates")[4],
              nlohmann::json::parse("[2.3562,48.8441]"));
  }
}

TEST(CommandLineTest, ALongRoutesTotalKeepsItsCommas) {
  std::vector<std::string> args;
  for (int i = 0; i < 5; ++i) args.insert(args.end(), {"304", "246"});
  const CommandLineRun run = RunOnStrings(args);
  EXPECT_EQ(run.status, 0);
  const std::string total =
      "TOTAL:\n"
      " 103,807.6 STATUTE MILES  90,206.4 NAUTICAL MILES   167,026.7 "
      "KILOMETERS\n";
  ASSERT_GE(run.out.size(), total.size());
  EXPECT_EQ(run.out.substr(run.out.size() - total.size()), total);
}

TEST(CommandLineTest, ExplainsOnePair) {
  const CommandLineRun run = RunOnStrings({"--explain", "LONDON", "PARIS"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("LONDON TO PARIS\n", 0), 0u);
  EXPECT_NE(run.out.find("339.653     339.968"), std::string::npos);
}

TEST(BatchTest, GoodAndBadLinesInInputOrder) {
  const std::string input =
      "LONDON,PARIS\r\n"            // CR LF
      "\n"                          // empty: skipped
      "   \t\r\n"                   // blanks: skipped
      "# a comment,with a comma\n"  // skipped
      "  # indented comment\n"
      " new york jfk , 167 \n"
      "NEW,X\n"  // two bad cities: one message, one record
      "LONDON\n"
      "LONDON,PARIS,ROME\n"  // a route: its legs and its total
      ",PARIS\n"
      "251,252";  // no LF at the end
  const CommandLineRun run = RunOnStrings({"--batch", "--format=csv"}, input);
  const std::string kNewMatches =
      "'NEW' matches 8 cities: 197 NEW BEDFORD, 198 NEW DELHI "
      "(28.6167,77.2167), 199 NEW DELHI (28.6333,77.2), 200 NEW HAVEN, 201 NEW "
      "ORLEANS, 202 NEW YORK JFK, 203 NEW YORK "
      "LGA, 204 NEWARK; give a number";
  EXPECT_EQ(
      run.out,
      kBatchCsvHeader +
          "1,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
          "sphere,\n"
          "6,202,NEW YORK JFK,167,LONDON,50.0829,3461.4,3007.9,5569.4,51.2,"
          "108.2,sphere,\n"
          "7,,,,,,,,,,,,\"" +
          kNewMatches +
          "; no city 'X'\"\n"
          "8,,,,,,,,,,,,\"expected two or more cities, separated by commas\"\n"
          "9,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
          "sphere,\n"
          "9,218,PARIS,251,ROME,9.9461,687.4,597.3,1106.0,130.6,137.9,"
          "sphere,\n"
          "9,,TOTAL,,TOTAL,13.0005,898.5,780.8,1445.7,,,sphere,\n"
          "10,,,,,,,,,,,,no origin\n"
          "11,251,ROME,252,ROME,0.0000,0.0,0.0,0.0,0.0,0.0,sphere,\n");
  EXPECT_EQ(run.err, "airdist: line 7: " + kNewMatches +
                         "; no city 'X'\n"
                         "airdist: line 8: expected two or more cities, "
                         "separated by commas\n"
                         "airdist: line 10: no origin\n");
  EXPECT_EQ(run.status, 1);
}

// A spreadsheet's "CSV UTF-8" begins with a byte-order mark, which is no
// part of the first line: a comment stays a comment, a city a city.
TEST(BatchTest, SkipsAByteOrderMarkAtTheStart) {
  const std::string kLondonParis =
      "167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,sphere,\n";
  for (const std::string first : {"LONDON,PARIS\r\n", "# cities\r\n"}) {
    const CommandLineRun run =
        RunOnStrings({"--batch", "--format=csv"},
                     "\xEF\xBB\xBF" + first + "LONDON,PARIS\r\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, kBatchCsvHeader +
                           (first[0] == '#' ? "" : "1," + kLondonParis) + "2," +
                           kLondonParis);
  }
  // Only at the start: anywhere else it is a byte of the text.
  const CommandLineRun later = RunOnStrings({"--batch", "--format=csv"},
                                            "LONDON,PARIS\n\xEF\xBB\xBF# no\n");
  EXPECT_EQ(later.err,
            "airdist: line 2: expected two or more cities, "
            "separated by commas\n");
}

// A line end inside quotes is one record, numbered by its first line; a
// quote left open is its own line's fault alone.
TEST(BatchTest, AQuotedFieldMayHoldALineEnd) {
  const CommandLineRun run = RunOnStrings(
      {"--batch", "--format=csv"},
      "\"NEW YORK\r\nJFK\",LONDON\r\n\"LONDON,PARIS\r\nLONDON,PARIS\r\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            kBatchCsvHeader +
                "1,,,,,,,,,,,,no city 'NEW YORK\\x0AJFK'; did you mean 202 "
                "NEW YORK JFK?\n"
                "3,,,,,,,,,,,,the quote at character 1 is not closed\n"
                "4,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
                "sphere,\n");
  EXPECT_EQ(run.err,
            "airdist: line 1: no city 'NEW YORK\\x0AJFK'; did you mean 202 "
            "NEW YORK JFK?\n"
            "airdist: line 3: the quote at character 1 is not closed\n");
}

// A CR alone ends a batch line, as LF and CR LF do.
TEST(BatchTest, ACrAloneEndsALine) {
  const CommandLineRun run =
      RunOnStrings({"--batch", "--format=csv"},
                   "LONDON,PARIS\rNEW YORK JFK,LONDON\r\rTOKYO\r\n"
                   "251,252\r");
  EXPECT_EQ(
      run.out,
      kBatchCsvHeader +
          "1,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
          "sphere,\n"
          "2,202,NEW YORK JFK,167,LONDON,50.0829,3461.4,3007.9,5569.4,51.2,"
          "108.2,sphere,\n"
          "4,,,,,,,,,,,,\"expected two or more cities, separated by commas\"\n"
          "5,251,ROME,252,ROME,0.0000,0.0,0.0,0.0,0.0,0.0,sphere,\n");
  EXPECT_EQ(run.err,
            "airdist: line 4: expected two or more cities, separated by "
            "commas\n");
  EXPECT_EQ(run.status, 1);
}

TEST(BatchTest, AllGoodIsStatusZeroInEachFormat) {
  const std::string input = "LONDON,PARIS\n";
  EXPECT_EQ(RunOnStrings({"--batch"}, input).out, kLondonParisText);
  const CommandLineRun json =
      RunOnStrings({"--batch", "-", "--format=json"}, input);
  EXPECT_EQ(json.out.rfind(R"({"line":1,"origin":)" + kLondonJson, 0), 0u);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(RunOnStrings({"--batch", "--format=csv"}, "").out, kBatchCsvHeader);
}

TEST(BatchTest, ReadsTheFileNamed) {
  StringFiles files;
  files.files["pairs.txt"] = "ZURICH,ZANESVILLE\n";
  const CommandLineRun run = RunOnStrings(
      {"--batch", "pairs.txt", "--format=csv"}, "LONDON,PARIS\n", files);
  EXPECT_EQ(run.out.substr(kBatchCsvHeader.size(), 18), "1,337,ZURICH,336,Z");
  EXPECT_EQ(run.status, 0);
}

TEST(BatchTest, AMissingFileIsStatusOne) {
  const CommandLineRun run = RunOnStrings({"--batch=nowhere.txt"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "airdist: cannot open 'nowhere.txt': No such file or directory\n");
  EXPECT_EQ(run.status, 1);
}

TEST(BatchTest, AReadFailureKeepsWhatCameBefore) {
  StringInput in("LONDON,PARIS\nLONDON,PA", 4096, "Input/output error");
  StringOutput out;
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch"}, io), 1);
  EXPECT_EQ(out.bytes(), kLondonParisText);
  EXPECT_EQ(err.bytes(),
            "airdist: cannot read standard input: Input/output error\n");
}

TEST(BatchTest, ALineTooLongIsSkippedAndTheRunGoesOn) {
  const std::string input = std::string(5000, 'A') + ",PARIS\nLONDON,PARIS\n";
  const CommandLineRun run = RunOnStrings({"--batch"}, input);
  EXPECT_EQ(run.out, kLondonParisText);
  EXPECT_EQ(run.err, "airdist: line 1: longer than 4096 bytes\n");
  EXPECT_EQ(run.status, 1);
}

// Holds what is written until Flush, as the real output does.
class HeldOutput : public OutputStream {
 public:
  void Write(std::string_view bytes) override { held_.append(bytes); }
  void Flush() override {
    sent_ += held_;
    held_.clear();
  }
  std::string failure() const override { return ""; }
  const std::string& sent() const { return sent_; }

 private:
  std::string held_;
  std::string sent_;
};

// Gives one line a read, and notes what had been sent by then.
class LineAtATime : public InputStream {
 public:
  LineAtATime(std::vector<std::string> lines, const HeldOutput& out)
      : lines_(std::move(lines)), out_(out) {}
  size_t Read(char* buffer, size_t size) override {
    sent_at_read_.push_back(out_.sent());
    if (next_ == lines_.size()) return 0;
    const std::string& line = lines_[next_++];
    const size_t count = std::min(size, line.size());
    line.copy(buffer, count);
    return count;
  }
  std::string failure() const override { return ""; }
  const std::vector<std::string>& sent_at_read() const { return sent_at_read_; }

 private:
  std::vector<std::string> lines_;
  const HeldOutput& out_;
  size_t next_ = 0;
  std::vector<std::string> sent_at_read_;
};

TEST(BatchTest, EachAnswerIsSentBeforeTheNextRead) {
  // A program that writes a pair and waits for its answer gets it.
  HeldOutput out;
  LineAtATime in({"LONDON,PARIS\n", "PARIS,LONDON\n"}, out);
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch", "--format=csv"}, io), 0);
  ASSERT_EQ(in.sent_at_read().size(), 3u);
  EXPECT_EQ(in.sent_at_read()[1],
            kBatchCsvHeader +
                "1,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
                "sphere,\n");
  EXPECT_EQ(in.sent_at_read()[2],
            in.sent_at_read()[1] +
                "2,218,PARIS,167,LONDON,3.0543,211.1,183.4,339.7,331.3,329.5,"
                "sphere,\n");
}

TEST(OutputFailureTest, AFullOutputIsReportedAndStopsTheBatch) {
  // Endless good lines: the run must stop once the output is lost.
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "LONDON,PARIS\n";
  StringInput in(input);
  StringOutput out(1000, "No space left on device");
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch", "--format=csv"}, io), 1);
  EXPECT_EQ(err.bytes(),
            "airdist: cannot write standard output: No space left on device\n");
  EXPECT_LT(in.reads(), 10u);  // it did not read on to the end
}

TEST(OutputFailureTest, TurnsSuccessIntoStatusOne) {
  StringInput in("");
  StringOutput out(10, "Broken pipe");
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"LONDON", "PARIS"}, io), 1);
  EXPECT_EQ(err.bytes(),
            "airdist: cannot write standard output: Broken pipe\n");
}

}  // namespace
}  // namespace airdist
