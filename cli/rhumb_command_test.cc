// --line on the command line against RhumbSolve: the rhumb line of table
// cities and of positions (both problems, both models), the poles'
// messages, and the geojson's cut where the line runs on the antimeridian.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "testing/cli/command_line_run.h"
#include "testing/distance/rhumb_solve.h"

namespace airdist {
namespace {

double Number(const std::string& field) {
  return std::strtod(field.c_str(), nullptr);
}

// The csv columns of a leg with --line given.
enum Field {
  kOriginNumber,
  kOrigin,
  kDestinationNumber,
  kDestination,
  kArc,
  kMiles,
  kNauticalMiles,
  kKilometers,
  kInitialCourse,
  kFinalCourse,
  kModel,
  kTrack,
};

// A batch of pairs of table cities, and of positions at the poles, on
// the antimeridian and the equator, both ways round, against RhumbSolve
// on the positions the table's list gives.
TEST(RhumbCommandTest, ABatchAgreesWithRhumbSolve) {
  const CommandLineRun list = RunOnStrings({"--list", "--format=csv"});
  std::vector<std::string> places;  // "latitude longitude" of each row
  for (const std::string& line : Lines(list.out)) {
    const std::vector<std::string> fields = CsvFields(line);
    if (fields[0] == "number") continue;
    places.push_back(fields[2] + " " + fields[3]);
  }
  ASSERT_EQ(places.size(), 337u);
  std::mt19937 random(27);
  std::uniform_int_distribution<size_t> row(0, places.size() - 1);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 1500; ++i) {
    const size_t a = row(random);
    const size_t b = row(random);
    pairs.push_back({places[a], places[b]});
  }
  for (const char* edge :
       {"90 0;-33.9 151.2", "0 180;0 0", "0 0;0 180", "10 179.5;-10 -179.5",
        "0 10;0 -10", "45 0;45 90", "-90 20;90 -20", "60 -180;60 180"}) {
    const std::string text = edge;
    pairs.push_back(
        {text.substr(0, text.find(';')), text.substr(text.find(';') + 1)});
  }
  std::string batch;
  std::string input;
  for (const auto& [from, to] : pairs) {
    const auto comma = [](std::string place) {
      place[place.find(' ')] = ',';
      return '"' + place + '"';
    };
    batch += comma(from) + "," + comma(to) + "\n";
    // The singles the program keeps, exactly; a pole on the other's
    // meridian, as the program takes it.
    float a[2], b[2];
    std::sscanf(from.c_str(), "%f %f", &a[0], &a[1]);
    std::sscanf(to.c_str(), "%f %f", &b[0], &b[1]);
    if (std::fabs(b[0]) == 90) b[1] = a[1];
    if (std::fabs(a[0]) == 90) a[1] = b[1];
    char line[200];
    std::snprintf(line, sizeof line, "%.17f %.17f %.17f %.17f\n", a[0], a[1],
                  b[0], b[1]);
    input += line;
  }
  for (const char* model : {"sphere", "wgs84"}) {
    SCOPED_TRACE(model);
    const bool sphere = std::string(model) == "sphere";
    const CommandLineRun run =
        RunOnStrings({"--batch", "--line=rhumb", "--format=csv", "--decimals=4",
                      std::string("--model=") + model},
                     batch);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), pairs.size() + 1);
    EXPECT_EQ(lines[0].substr(lines[0].rfind(",model")), ",model,track,error");
    // As the line number and the error lead and end each record.
    const auto answers = RhumbSolve(
        std::string("-i ") + (sphere ? SphereRhumbSolveOption() : ""), input);
    ASSERT_EQ(answers.size(), pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
      std::vector<std::string> fields = CsvFields(lines[i + 1]);
      fields.erase(fields.begin());  // the line's number
      SCOPED_TRACE(pairs[i].first + " to " + pairs[i].second);
      EXPECT_EQ(fields[kTrack], "rhumb");
      const double meters = answers[i][1];
      // Within the printed rounding and, on the sphere, its singles'.
      EXPECT_NEAR(Number(fields[kKilometers]) * 1000, meters,
                  0.051 + (sphere ? 2 + 5e-6 * meters : 0));
      if (meters > 20000) {
        EXPECT_LT(CourseApart(Number(fields[kInitialCourse]), answers[i][0]),
                  sphere ? 0.01 : 0.00051);
      }
      EXPECT_EQ(fields[kInitialCourse], fields[kFinalCourse]);
    }
  }
}

TEST(RhumbCommandTest, TheDirectProblemAgreesWithRhumbSolve) {
  struct Case {
    const char* place;
    const char* course;
    const char* distance;
    double latitude, longitude, meters;
  } const cases[] = {
      {"LONDON", "90", "1000", 51.5, 0, 1e6},
      {"51.5,0", "45", "1000mi", 51.5, 0, 1609344},
      {"-33.9,151.2", "100", "3000nmi", -33.9, 151.2, 5556000},
      {"10,170", "80", "5000", 10, 170, 5e6},
      {"0,0", "270", "20000", 0, 0, 2e7},
  };
  for (const char* model : {"sphere", "wgs84"}) {
    const bool sphere = std::string(model) == "sphere";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(model) + " " + c.place + " " + c.course);
      const CommandLineRun run = RunOnStrings(
          {"--direct", "--line=rhumb", "--format=csv",
           std::string("--model=") + model, c.place, c.course, c.distance});
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<std::string> fields = RecordFields(run.out);
      ASSERT_EQ(fields.size(), 13u);
      EXPECT_EQ(fields[12], "rhumb");
      EXPECT_EQ(fields[10], fields[2]);  // the final course is the course
      // The sphere's miles are its own fraction of its degree.
      const double meters = sphere ? Number(fields[6]) * 1000 : c.meters;
      char input[200];
      std::snprintf(input, sizeof input, "%.10f %.10f %s %.6f\n", c.latitude,
                    c.longitude, c.course, meters);
      const auto answers =
          RhumbSolve(sphere ? SphereRhumbSolveOption() : "", input);
      ASSERT_EQ(answers.size(), 1u);
      // The reached place's singles; on the sphere its radians turn the
      // line by some 3e-8 degrees a kilometre.
      const double within = 2e-4 + (sphere ? 3e-11 * meters : 0);
      EXPECT_NEAR(Number(fields[8]), answers[0][0], within);
      EXPECT_NEAR(std::fmod(Number(fields[9]) - answers[0][1] + 540, 360) - 180,
                  0, within / std::cos(answers[0][0] * M_PI / 180));
    }
  }
}

TEST(RhumbCommandTest, APoleStopsTheDirectProblemWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } const cases[] = {
      {{"LONDON", "0", "5000"},
       "airdist: the rhumb line going 0.0 reaches the North Pole after "
       "4281.315 km, where it ends: give a shorter distance\n"},
      {{"0,0", "135", "20000"},
       "airdist: the rhumb line going 135.0 reaches the South Pole after "
       "14153.827 km, where it ends: give a shorter distance\n"},
      {{"90,0", "90", "10"},
       "airdist: from the North Pole a rhumb line leaves only along a "
       "meridian: give course 180\n"},
      {{"-90,0", "180", "10"},
       "airdist: from the South Pole a rhumb line leaves only along a "
       "meridian: give course 0\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--direct", "--line=rhumb"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandLineRun run = RunOnStrings(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message);
  }
  // The distance named goes, to the pole or just short of it.
  const CommandLineRun named =
      RunOnStrings({"--direct", "--line=rhumb", "LONDON", "0", "4281.315"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(Lines(named.out)[1].substr(0, 16), "REACHED 90.0000 ");
  // Exactly to the pole it ends there, on its meridian; from the pole
  // down one.
  const CommandLineRun to_pole =
      RunOnStrings({"--direct", "--line=rhumb", "0,10", "0", "10008.27"});
  EXPECT_EQ(to_pole.status, 0) << to_pole.err;
  EXPECT_EQ(Lines(to_pole.out)[1],
            "REACHED 90.0000 N   10.0000 E  FINAL COURSE 0.0");
  const CommandLineRun from_pole =
      RunOnStrings({"--direct", "--line=rhumb", "90,10", "180", "1000"});
  EXPECT_EQ(Lines(from_pole.out)[1],
            "REACHED 81.0074 N   10.0000 E  FINAL COURSE 180.0");
}

TEST(RhumbCommandTest, GeoJsonCutsTheLineAtTheAntimeridianOnIt) {
  const CommandLineRun run = RunOnStrings(
      {"-fgeojson", "--line=rhumb", "--points=3", "10,170", "30,-170"});
  ASSERT_EQ(run.status, 0);
  // The cut halves the longitude, so the isometric latitude: 20.322, not
  // the 20.0 of a straight line in degrees nor the great circle's 20.939.
  const size_t cut = run.out.find("[180,");
  ASSERT_NE(cut, std::string::npos);
  const double latitude = Number(run.out.substr(cut + 5));
  char input[120];
  std::snprintf(input, sizeof input, "10 170 30 -170\n10 170 %.9f 180\n",
                latitude);
  const auto answers = RhumbSolve("-i " + SphereRhumbSolveOption(), input);
  ASSERT_EQ(answers.size(), 2u);
  // The course there within the cut's single (2e-6 degrees) over 10.
  EXPECT_NEAR(answers[0][0], answers[1][0], 2e-5);
  EXPECT_NE(run.out.find("[-180," + run.out.substr(cut + 5, 9)),
            std::string::npos);
  EXPECT_NE(run.out.find(R"("track":"rhumb")"), std::string::npos);
  // The svg's key says what its lines are.
  const CommandLineRun svg =
      RunOnStrings({"-fsvg", "--line=rhumb", "10,170", "30,-170"});
  EXPECT_NE(svg.out.find("; rhumb lines on the sphere; equirectangular"),
            std::string::npos);
  const CommandLineRun svg_wgs84 =
      RunOnStrings({"-fsvg", "--line=rhumb", "-mwgs84", "10,170", "30,-170"});
  EXPECT_NE(svg_wgs84.out.find("; rhumb lines on the WGS84 ellipsoid;"),
            std::string::npos);
}

}  // namespace
}  // namespace airdist
