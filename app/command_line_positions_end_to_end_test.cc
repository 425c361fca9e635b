// The real program on the command line given positions: each path that
// takes one reads it the same, and the ellipsoid's figures are
// GeodSolve's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "testing/app/end_to_end_run.h"
#include "testing/app/end_to_end_test.h"

namespace airdist {
namespace {

// A position is read the same on every path that takes one: exponents as
// numbers, and a sum, a sign beside a letter or a stray blank refused with
// status 1 (each was answered as another place, with status 0).
INSTANTIATE_TEST_SUITE_P(
    Positions, EndToEndTest,
    testing::Values(
        Case{"RouteWithExponent",
             {"-f", "csv", "1e-7,51.5", "LONDON"},
             "",
             0,
             kCsvHeader + ",\"0.0000001,51.5\",167,LONDON,67.1994,4644.4,"
                          "4035.8,7472.8,328.1,301.9,sphere\n",
             ""},
        Case{"RouteWithASum",
             {"LONDON", "51+30,3", "PARIS"},
             "",
             1,
             "",
             "airdist: '51+30,3' is not a position: latitude 51+30 has a sign "
             "inside\n"},
        Case{"BatchFields",
             {"--batch", "-", "-f", "csv"},
             "\"1e-05,0.5\",LONDON\n-33.9S 151.2E,LONDON\n",
             1,
             "line," + kCsvHeader.substr(0, kCsvHeader.size() - 1) +
                 ",error\n"
                 "1,,\"0.00001,0.5\",167,LONDON,51.5017,3559.4,3093.1,5727.1,"
                 "359.6,359.4,sphere,\n"
                 "2,,,,,,,,,,,,'-33.9S 151.2E' is not a position: latitude "
                 "-33.9S has both a sign and a hemisphere letter\n",
             "airdist: line 2: '-33.9S 151.2E' is not a position: latitude "
             "-33.9S has both a sign and a hemisphere letter\n"},
        Case{"ExplainOutOfRange",
             {"--explain", "90.0000001,0", "LONDON"},
             "",
             1,
             "",
             "airdist: '90.0000001,0' is not a position: latitude 90.0000001 "
             "not in -90..90\n"},
        Case{"ExplainWithExponent",
             {"--explain", "1.5e+01,0", "LONDON"},
             "",
             0,
             "15,0 TO LONDON\n"
             "stored degrees (north and west positive, single precision):\n"
             "  15,0    latitude 15          longitude 0\n"
             "  LONDON  latitude 51.5        longitude 0\n"
             "radians (degrees / 57.295773, single precision):\n"
             "  15,0    latitude 0.26179942  longitude 0\n"
             "  LONDON  latitude 0.89884466  longitude 0\n"
             "arc (central angle by the law of cosines): 36.499996 degrees\n"
             "factor per degree of arc, and the Earth radius it implies "
             "(factor x 180 / pi):\n"
             "  statute miles   69.113 per degree    radius 3959.9 mi = 6372.8 "
             "km\n"
             "  nautical miles  60.0576 per degree   radius 3441.0 nmi = "
             "6372.8 km\n"
             "  kilometers      111.203 per degree   radius 6371.5 km\n"
             "sphere against WGS84 ellipsoid      sphere   ellipsoid  "
             "difference\n"
             "  statute miles                   2522.624    2515.760       "
             "6.865  0.273 %\n"
             "  nautical miles                  2192.102    2186.135       "
             "5.967  0.273 %\n"
             "  kilometers                      4058.909    4048.723      "
             "10.186  0.252 %\n"
             "the ellipsoid's arc on its auxiliary sphere: 36.454255 "
             "degrees\n",
             ""},
        Case{"DirectWithExponents",
             {"--direct", "-f", "csv", "1e-05,0.5", "9e1", "1e2"},
             "",
             0,
             "origin_number,origin,course,arc_degrees,statute_miles,"
             "nautical_miles,kilometers,reached,reached_latitude,"
             "reached_longitude,final_course,model\n"
             ",\"0.00001,0.5\",90.0,0.8993,62.2,54.0,100.0,"
             "\"0.000009827171,1.3992563\",0.000009827171,1.3992563,90.0,"
             "sphere\n",
             ""},
        Case{"DirectWithANoBreakSpace",
             {"--direct", "51.5\xC2\xA0-0.1,3", "90", "100"},
             "",
             1,
             "",
             "airdist: '51.5\\xC2\\xA0-0.1,3' is not a position: latitude "
             "51.5\\xC2\\xA0-0.1 has a stray U+00A0\n"},
        Case{"DirectCourseSum",
             {"--direct", "LONDON", "90+10", "100"},
             "",
             1,
             "",
             "airdist: '90+10' is not a course: give degrees true, as 90 or "
             "45:30\n"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

// The ellipsoid's figures as GeodSolve gives them for the table's
// positions (east positive): the distance in kilometres and both courses.
std::vector<double> GeodSolve(const std::string& positions) {
  const std::string command =
      "echo '" + positions + "' | GeodSolve -i -p 6 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  double azimuth1 = 0, azimuth2 = 0, meters = 0;
  const bool read = pipe != nullptr && fscanf(pipe, "%lf %lf %lf", &azimuth1,
                                              &azimuth2, &meters) == 3;
  if (pipe != nullptr) pclose(pipe);
  if (!read) {
    ADD_FAILURE() << "GeodSolve gave no answer to: " << command;
    return {};
  }
  const auto course = [](double azimuth) {
    return azimuth < 0 ? azimuth + 360 : azimuth;
  };
  return {meters / 1000, course(azimuth1), course(azimuth2)};
}

TEST(EndToEndTest, TheEllipsoidAgreesWithGeodSolve) {
  const struct {
    const char* pair;
    const char* positions;  // latitude and longitude, east positive
  } kPairs[] = {
      {"LONDON,PARIS", "51.5 0 48.8441 2.3562"},
      {"NOME,TOKYO", "64.5 -165.417 35.75 139.75"},
      {"TOKYO,RIO DE JANEIRO", "35.75 139.75 -22.8953 -43.2228"},
  };
  std::string input;
  for (const auto& p : kPairs) input += std::string(p.pair) + "\n";
  const Ran ran =
      RunProgram({"--batch", "--model=wgs84", "--format=csv"}, input);
  ASSERT_EQ(ran.status, 0) << ran.err;
  std::vector<std::string> rows;
  for (size_t at = ran.out.find('\n') + 1, end;
       (end = ran.out.find('\n', at)) != std::string::npos; at = end + 1) {
    rows.push_back(ran.out.substr(at, end - at));
  }
  ASSERT_EQ(rows.size(), std::size(kPairs));
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> fields;
    for (size_t at = 0, end; at <= rows[i].size(); at = end + 1) {
      end = std::min(rows[i].find(',', at), rows[i].size());
      fields.push_back(rows[i].substr(at, end - at));
    }
    // The line first, the error last.
    ASSERT_EQ(fields.size(), 13u) << rows[i];
    EXPECT_EQ(fields[0], std::to_string(i + 1));
    EXPECT_EQ(fields[11], "wgs84");
    EXPECT_EQ(fields[12], "");
    const std::vector<double> expected = GeodSolve(kPairs[i].positions);
    ASSERT_EQ(expected.size(), 3u);
    // Rounded to a tenth by the program: within half a tenth, and a
    // little more for the difference of the singles from the decimals.
    EXPECT_NEAR(std::stod(fields[8]), expected[0], 0.051) << kPairs[i].pair;
    EXPECT_NEAR(std::stod(fields[9]), expected[1], 0.051) << kPairs[i].pair;
    EXPECT_NEAR(std::stod(fields[10]), expected[2], 0.051) << kPairs[i].pair;
  }
}

TEST(EndToEndTest, NomeToTokyoInGeoJsonCrossesTheAntimeridian) {
  const Ran ran = RunProgram({"--format=geojson", "NOME", "TOKYO"}, "");
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.out.rfind(R"({"type":"FeatureCollection","features":[)", 0),
            0u);
  EXPECT_NE(ran.out.find(R"({"type":"MultiLineString","coordinates":[[[)"
                         R"(-165.417,64.5],)"),
            std::string::npos);
  EXPECT_NE(ran.out.find("[-180,"), std::string::npos);
  EXPECT_NE(ran.out.find("[180,"), std::string::npos);
  EXPECT_EQ(ran.out.substr(ran.out.size() - 3), "]}\n");
}

}  // namespace
}  // namespace airdist
