// --direct on the command line: against GeodSolve's direct solution on the
// ellipsoid and on a sphere of the dialogue's radius, and on the sphere
// against the inverse, going there and measuring back.
#include "cli/direct_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

// The fields of --direct's csv record.
enum DirectField {
  kCourse = 2,
  kArc,
  kMiles,
  kNauticalMiles,
  kKilometers,
  kReached,
  kLatitude,
  kLongitude,
  kFinalCourse,
  kModel,
};

struct Reached {
  double latitude = 0;
  double longitude = 0;
  double azimuth = 0;
};

// GeodSolve's direct solution; `sphere` puts it on a sphere of the
// dialogue's kilometres per degree.
Reached GeodSolveDirect(double latitude, double longitude, double azimuth,
                        double meters, bool sphere) {
  char command[256];
  const double radius = 111203.0 * 180 / M_PI;
  std::snprintf(command, sizeof command,
                "echo '%.17g %.17g %.17g %.17g' | GeodSolve -p 9 %s", latitude,
                longitude, azimuth, meters,
                sphere ? ("-e " + std::to_string(radius) + " 0").c_str() : "");
  Reached reached;
  FILE* pipe = popen(command, "r");
  if (pipe == nullptr ||
      std::fscanf(pipe, "%lf %lf %lf", &reached.latitude, &reached.longitude,
                  &reached.azimuth) != 3) {
    ADD_FAILURE() << "GeodSolve gave no answer to: " << command;
  }
  if (pipe != nullptr) {
    EXPECT_EQ(pclose(pipe), 0) << command;
  }
  return reached;
}

double LongitudeGap(double a, double b) {
  const double gap = std::fabs(a - b);
  return std::fmin(gap, 360 - gap);
}

struct DirectCase {
  const char* place;
  double latitude;  // the place's stored position, north and east positive
  double longitude;
  const char* course;
  double azimuth;  // the course as GeodSolve takes it
  const char* distance;
  double meters;     // the distance on the ellipsoid
  double sphere_km;  // the distance on the sphere
};

const DirectCase kCases[] = {
    {"LONDON", 51.5, 0, "90", 90, "100", 100000, 100},
    {"LONDON", 51.5, 0, "-90", 270, "100mi", 160934.4, 100 * 111.203 / 69.113},
    {"10,20", 10, 20, "45:30", 45.5, "2500 nmi", 4630000,
     2500 * 111.203 / 60.0576},
    {"-33.9,151.2", -33.9f, 151.2f, "135", 135, "12000km", 12e6, 12000},
    {"0,179", 0, 179, "90", 90, "500", 500000, 500},
    {"60N 30W", 60, -30, "350.5", 350.5, "19000", 19e6, 19000},
};

// The points a step puts on the way, counted in kilometres of the model,
// whatever the unit of the way.
TEST(DirectTest, AStepOfTooManyPointsIsRefused) {
  const Length far = {30000, LengthUnit::kKilometers};
  EXPECT_TRUE(CheckDirectStep(Model::kSphere, far, 0).ok());
  EXPECT_TRUE(CheckDirectStep(Model::kSphere, far, 0.31).ok());
  const Status crowded = CheckDirectStep(Model::kWgs84, far, 0.25);
  EXPECT_FALSE(crowded.ok());
  EXPECT_EQ(crowded.message(),
            "a point every 0.25 km along 30000.0 km is more than 100000 "
            "points: give a longer --step");
  // 24,999.75 km in steps of 0.25 is 99,999 steps: 100,000 points.
  EXPECT_TRUE(
      CheckDirectStep(Model::kWgs84, {24999.75L, LengthUnit::kKilometers}, 0.25)
          .ok());
  EXPECT_FALSE(
      CheckDirectStep(Model::kWgs84, {25000.25L, LengthUnit::kKilometers}, 0.25)
          .ok());
  // 16,000 nautical miles are 29,632 km on the ellipsoid.
  const Status miles =
      CheckDirectStep(Model::kWgs84, {16000, LengthUnit::kNauticalMiles}, 0.25);
  EXPECT_EQ(miles.message(),
            "a point every 0.25 km along 29632.0 km is more than 100000 "
            "points: give a longer --step");
}

TEST(DirectTest, AgreesWithGeodSolveOnBothModels) {
  for (const bool sphere : {false, true}) {
    for (const DirectCase& c : kCases) {
      SCOPED_TRACE(std::string(c.place) + " " + c.course + " " + c.distance +
                   (sphere ? " sphere" : " wgs84"));
      const CommandLineRun run =
          RunOnStrings({"--direct", "--format=csv",
                        sphere ? "--model=sphere" : "--model=wgs84", c.place,
                        c.course, c.distance});
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<std::string> record = RecordFields(run.out);
      const Reached expected = GeodSolveDirect(
          static_cast<float>(c.latitude), static_cast<float>(c.longitude),
          c.azimuth, sphere ? c.sphere_km * 1000 : c.meters, sphere);
      // The reached place is kept in singles; the sphere's own pi (355/113)
      // and single radians move it by less than another few of those.
      const double tolerance = sphere ? 2e-4 : 2e-5;
      EXPECT_NEAR(std::stod(record[kLatitude]), expected.latitude, tolerance);
      EXPECT_LT(LongitudeGap(std::stod(record[kLongitude]), expected.longitude),
                tolerance);
      double final_course = std::fmod(expected.azimuth + 360, 360);
      EXPECT_LT(LongitudeGap(std::stod(record[kFinalCourse]), final_course),
                0.05 + 1e-3);
      EXPECT_EQ(record[kModel], sphere ? "sphere" : "wgs84");
    }
  }
}

// On the sphere, going there and measuring back gives the distance and
// the course given, to the rounding.
TEST(DirectTest, TheSpheresInverseMeasuresTheWayBack) {
  const struct {
    const char* course;
    const char* distance;
    int unit_column;  // of the inverse's csv record
    const char* measured;
  } kTrips[] = {
      {"90", "100", 7, "100.0"},      {"45.5", "1234.5km", 7, "1234.5"},
      {"200", "3000mi", 5, "3000.0"}, {"-10", "750.2nmi", 6, "750.2"},
      {"300", "15000", 7, "15000.0"},
  };
  for (const char* place : {"LONDON", "-33.9,151.2", "10N 20E"}) {
    for (const auto& trip : kTrips) {
      SCOPED_TRACE(std::string(place) + " " + trip.course + " " +
                   trip.distance);
      const CommandLineRun there = RunOnStrings(
          {"--direct", "--format=csv", place, trip.course, trip.distance});
      ASSERT_EQ(there.status, 0) << there.err;
      const std::vector<std::string> direct = RecordFields(there.out);
      const CommandLineRun back =
          RunOnStrings({"--format=csv", place, direct[kReached]});
      ASSERT_EQ(back.status, 0) << back.err;
      const std::vector<std::string> inverse = RecordFields(back.out);
      EXPECT_EQ(inverse[static_cast<size_t>(trip.unit_column)], trip.measured);
      EXPECT_EQ(inverse[8], direct[kCourse]);       // initial course
      EXPECT_EQ(inverse[9], direct[kFinalCourse]);  // final course
      EXPECT_EQ(inverse[7], direct[kKilometers]);
    }
  }
}

TEST(DirectTest, EachFormatWritesTheSameSolution) {
  const CommandLineRun text = RunOnStrings({"--direct", "LONDON", "90", "100"});
  EXPECT_EQ(text.out,
            "FROM LONDON GOING 90.0 FOR 100.0 KILOMETERS:\n"
            "REACHED 51.4911 N    1.4444 E  FINAL COURSE 91.1\n"
            "    62.2 STATUTE MILES      54.0 NAUTICAL MILES     100.0 "
            "KILOMETERS\n");
  const CommandLineRun json =
      RunOnStrings({"--direct", "--format=json", "LONDON", "90", "100"});
  const CommandLineRun csv =
      RunOnStrings({"--direct", "--format=csv", "LONDON", "90", "100"});
  const std::vector<std::string> record = RecordFields(csv.out);
  EXPECT_NE(json.out.find("\"final_course\":" + record[kFinalCourse]),
            std::string::npos);
  EXPECT_NE(json.out.find("\"name\":\"" + record[kReached] + "\""),
            std::string::npos);
  // The path goes the way given, cut at the antimeridian.
  const CommandLineRun geojson = RunOnStrings(
      {"--direct", "--format=geojson", "--points=3", "0,179", "90", "500"});
  EXPECT_NE(geojson.out.find(
                R"({"type":"MultiLineString","coordinates":[[[179,0],[180,)"),
            std::string::npos)
      << geojson.out;
  // Over half way round the path still goes the way given: its middle
  // point lies east of the start.
  const CommandLineRun far = RunOnStrings(
      {"--direct", "--format=geojson", "--points=3", "0,0", "90", "30000"});
  EXPECT_NE(
      far.out.find(R"({"type":"MultiLineString","coordinates":[[[0,0],[134.)"),
      std::string::npos)
      << far.out;
}

TEST(DirectTest, BadOperandsAreNamed) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* err;
  } kBad[] = {
      {{"--direct", "LONDON", "east", "100"}, 1, "'east' is not a course"},
      {{"--direct", "LONDON", "90", "10 parsecs"},
       1,
       "'10 parsecs' is not a distance"},
      {{"--direct", "91,0", "90", "100"}, 1, "'91,0' is not a position"},
      {{"--direct", "NOWHERE", "90", "100"}, 1, "no city 'NOWHERE'"},
      {{"--direct", "LONDON", "90"}, 2, "--direct takes PLACE COURSE DISTANCE"},
      {{"--direct", "--format=svg", "LONDON", "90", "1"}, 2, "not svg"},
      {{"--direct", "--points=5", "LONDON", "90", "1"}, 2, "only in geojson"},
      {{"--direct", "--batch"}, 2, "--direct cannot be used with --batch"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.err);
    const CommandLineRun run = RunOnStrings(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

TEST(DirectTest, EachBadOperandIsNamedOnItsOwnLineInTheirOrder) {
  const CommandLineRun run =
      RunOnStrings({"--direct", "NOWHERE", "east", "10 parsecs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "airdist: no city 'NOWHERE'\n"
            "airdist: 'east' is not a course: give degrees true, as 90 or "
            "45:30\n"
            "airdist: '10 parsecs' is not a distance: give a number and km, "
            "mi or nmi, as 100, 100km, 62.1mi or 54nmi\n");
}

}  // namespace
}  // namespace airdist
