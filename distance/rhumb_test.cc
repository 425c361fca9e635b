#include "distance/rhumb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "distance/direct.h"
#include "distance/map_line.h"
#include "distance/path.h"
#include "distance/sphere.h"

namespace airdist {
namespace {

// The oracle: GeographicLib's RhumbSolve, on the WGS84 ellipsoid or, with
// -e R 0, on the sphere of the dialogue's kilometres per degree.
const std::string kSphere = "-e " + std::to_string(111203 * 180 / M_PI) + " 0";
const std::string kWgs84;

// RhumbSolve `options` on `input` (one problem a line), each answer line's
// numbers ("nan" as NaN).
std::vector<std::vector<double>> RhumbSolve(const std::string& options,
                                            const std::string& input) {
  char path[] = "/tmp/rhumb_test.XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  FILE* file = fdopen(fd, "w");
  std::fputs(input.c_str(), file);
  std::fclose(file);
  const std::string command =
      "RhumbSolve -p 9 " + options + " --input-file " + path;
  FILE* pipe = popen(command.c_str(), "r");
  std::vector<std::vector<double>> answers;
  char line[512];
  while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
    std::istringstream words(line);
    std::vector<double> numbers;
    std::string word;
    while (words >> word) numbers.push_back(std::strtod(word.c_str(), nullptr));
    answers.push_back(numbers);
  }
  EXPECT_TRUE(pipe != nullptr && pclose(pipe) == 0) << command;
  std::remove(path);
  return answers;
}

// A stored position (north and west positive singles) of east-positive
// degrees.
StoredPosition Stored(double latitude, double longitude) {
  return {static_cast<float>(latitude), static_cast<float>(-longitude)};
}

double CourseApart(double a, double b) {
  const double apart = std::fabs(std::fmod(a - b + 540, 360) - 180);
  return apart;
}

// Random places all over the sphere, then the awkward ones: the poles,
// both sides of the antimeridian, the equator, one parallel, one meridian.
std::vector<std::pair<StoredPosition, StoredPosition>> Pairs() {
  std::mt19937 random(27);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::vector<std::pair<StoredPosition, StoredPosition>> pairs;
  for (int i = 0; i < 3000; ++i) {
    const auto place = [&] {
      return Stored(std::asin(unit(random)) * 180 / M_PI, longitude(random));
    };
    const StoredPosition a = place();
    pairs.push_back({a, place()});
    if (i % 10 == 0) pairs.push_back({a, Stored(-a.latitude, a.longitude)});
  }
  const double kEdges[][4] = {
      {0, 0, 0, 90},
      {0, 0, 0, 180},
      {0, -179.5, 0, 179.5},
      {10, 170, 30, -170},
      {-45, -170, -20, 175},
      {60, 180, 60, -180},
      {51.5, 0, 51.5, 120},
      {-33.9, 151.2, -33.9, -70.6},
      {10, 30, 70, 30},
      {0, 0, 89.9, 179},
      {-89.99, 0, 89.99, 90},
      {20, -180, -20, 180},
      {45, 179.999, 45.001, -179.999},
      {0, 0, 1e-6, 1e-6},
  };
  for (const auto& e : kEdges) {
    pairs.push_back({Stored(e[0], e[1]), Stored(e[2], e[3])});
  }
  // Both directions of every one.
  const size_t n = pairs.size();
  for (size_t i = 0; i < n; ++i) {
    pairs.push_back({pairs[i].second, pairs[i].first});
  }
  return pairs;
}

struct Tolerance {
  double meters;    // of the length
  double relative;  // of the length, besides
  double degrees;   // of the course, where the length is over a metre
};

void ExpectInverseAgrees(Model model, const std::string& options,
                         const Tolerance& tolerance) {
  const AngleConstants angles = ComputeAngleConstants();
  const auto pairs = Pairs();
  std::string input;
  for (const auto& [from, to] : pairs) {
    const GeoPosition a = from.Position();
    const GeoPosition b = to.Position();
    char line[160];
    std::snprintf(line, sizeof line, "%.17f %.17f %.17f %.17f\n", a.latitude,
                  a.longitude, b.latitude, b.longitude);
    input += line;
  }
  const auto answers = RhumbSolve("-i " + options, input);
  ASSERT_EQ(answers.size(), pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    const auto& [from, to] = pairs[i];
    const LegFigures figures = MeasureRhumb(model, from, to, angles);
    const double azimuth = answers[i][0];
    const double meters = answers[i][1];
    SCOPED_TRACE(testing::Message()
                 << "from " << from.latitude << "," << -from.longitude << " to "
                 << to.latitude << "," << -to.longitude);
    // A latitude's error grows the isometric latitude's by its secant.
    const double secant = 1 / std::cos(std::max(std::fabs(from.latitude),
                                                std::fabs(to.latitude)) *
                                       M_PI / 180);
    EXPECT_NEAR(static_cast<double>(figures.kilometers) * 1000, meters,
                tolerance.meters + tolerance.relative * secant * meters);
    // The course by the length across, turned by the ends' error.
    if (meters > 0) {
      EXPECT_LT(
          CourseApart(static_cast<double>(figures.initial_course), azimuth),
          tolerance.degrees +
              std::atan(tolerance.meters / meters) * 180 / M_PI);
    }
    EXPECT_EQ(figures.initial_course, figures.final_course);
    if (figures.kilometers > 0) {
      EXPECT_NEAR(
          static_cast<double>(figures.statute_miles / figures.kilometers),
          model == Model::kSphere ? 69.113 / 111.203 : 1 / 1.609344, 1e-12);
    }
  }
}

TEST(RhumbTest, TheEllipsoidAgreesWithRhumbSolve) {
  ExpectInverseAgrees(Model::kWgs84, kWgs84, {1e-6, 1e-12, 1e-9});
}

TEST(RhumbTest, TheSphereAgreesWithRhumbSolveWithinItsSingles) {
  // The dialogue's radians are singles, some 1e-7 of a radian or a metre
  // or two on the ground, which the isometric latitude's slope (the
  // secant) grows near a pole: a tenth of a kilometre, as printed, is 5e-6
  // of 20,000 km.
  ExpectInverseAgrees(Model::kSphere, kSphere, {2, 2e-7, 2e-3});
}

// The poles: the other end's meridian, due north or south, its length.
TEST(RhumbTest, APoleIsOnTheOtherEndsMeridian) {
  const AngleConstants angles = ComputeAngleConstants();
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    const std::string& options = model == Model::kSphere ? kSphere : kWgs84;
    const auto answers = RhumbSolve(
        "-i " + options, "10 50 90 50\n90 -120 -30 -120\n-90 0 90 0\n");
    struct Case {
      StoredPosition from, to;
      double course;
    } const cases[] = {
        {Stored(10, 50), Stored(90, -170), 0},
        {Stored(90, 33), Stored(-30, -120), 180},
        {Stored(-90, 0), Stored(90, 45), 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
      const LegFigures f =
          MeasureRhumb(model, cases[i].from, cases[i].to, angles);
      SCOPED_TRACE(i);
      EXPECT_TRUE(std::isfinite(static_cast<double>(f.kilometers)));
      EXPECT_EQ(f.initial_course, cases[i].course);
      EXPECT_NEAR(static_cast<double>(f.kilometers) * 1000, answers[i][1],
                  answers[i][1] * 2e-7);
    }
    // The same pole at two longitudes is one place.
    const LegFigures same =
        MeasureRhumb(model, Stored(90, 10), Stored(90, -100), angles);
    EXPECT_EQ(same.kilometers, 0);
    EXPECT_EQ(same.initial_course, 0);
  }
}

TEST(RhumbTest, ThePointsLieOnTheLineAsRhumbSolveDrawsIt) {
  const AngleConstants angles = ComputeAngleConstants();
  const double kLegs[][4] = {
      {51.5, 0, 35.68, 139.77},    {10, 170, 30, -170},
      {-60, -30, -60, 100},        {5, 5, 80, 5},
      {-33.9, 151.2, 40.6, -73.8},
  };
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    for (const auto& leg : kLegs) {
      const StoredPosition from = Stored(leg[0], leg[1]);
      const StoredPosition to = Stored(leg[2], leg[3]);
      const std::vector<PathPoint> points =
          RhumbPath(model, from, to, 9, 0, angles);
      ASSERT_EQ(points.size(), 9u);
      const LegFigures f = MeasureRhumb(model, from, to, angles);
      const GeoPosition a = from.Position();
      char options[160];
      std::snprintf(options, sizeof options, "%s -L %.17f %.17f %.17f",
                    (model == Model::kSphere ? kSphere : kWgs84).c_str(),
                    a.latitude, a.longitude,
                    static_cast<double>(f.initial_course));
      std::string input;
      for (const PathPoint& p : points) {
        input += std::to_string(p.kilometers * 1000) + "\n";
      }
      const auto answers = RhumbSolve(options, input);
      ASSERT_EQ(answers.size(), points.size());
      for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << leg[0] << "," << leg[1] << " to " << leg[2] << ","
                     << leg[3] << " #" << i);
        const double lat = answers[i][0];
        const double east =
            std::fmod(answers[i][1] - points[i].longitude + 540, 360) - 180;
        // In kilometres on the ground, some metres.
        EXPECT_NEAR(points[i].latitude, lat, 1e-4);
        EXPECT_NEAR(east * std::cos(lat * M_PI / 180), 0, 1e-4);
      }
    }
  }
}

TEST(RhumbTest, TheDirectProblemAgreesWithRhumbSolve) {
  const AngleConstants angles = ComputeAngleConstants();
  std::mt19937 random(1027);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_real_distribution<double> angle(0, 360);
  std::uniform_real_distribution<double> length(0, 20000);
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    std::vector<std::pair<StoredPosition, std::pair<double, double>>> cases;
    std::string input;
    for (int i = 0; i < 2000; ++i) {
      const StoredPosition from =
          Stored(std::asin(unit(random)) * 180 / M_PI, angle(random) - 180);
      const double course = i % 50 == 0 ? 90 * (i / 50 % 4) : angle(random);
      const double kilometers = length(random);
      cases.push_back({from, {course, kilometers}});
      const GeoPosition a = from.Position();
      char line[160];
      std::snprintf(line, sizeof line, "%.17f %.17f %.17f %.17f\n", a.latitude,
                    a.longitude, course, kilometers * 1000);
      input += line;
    }
    const auto answers =
        RhumbSolve(model == Model::kSphere ? kSphere : kWgs84, input);
    ASSERT_EQ(answers.size(), cases.size());
    int past_pole = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
      const auto& [from, go] = cases[i];
      const RhumbDirect direct = SolveRhumbDirect(
          model, from, go.first, {go.second, LengthUnit::kKilometers}, angles);
      SCOPED_TRACE(testing::Message()
                   << from.latitude << "," << -from.longitude << " course "
                   << go.first << " km " << go.second);
      if (direct.outcome == RhumbDirect::Outcome::kPastPole) {
        ++past_pole;
        EXPECT_TRUE(std::isnan(answers[i][1]));
        EXPECT_LT(direct.pole_kilometers, go.second);
        continue;
      }
      ASSERT_EQ(direct.outcome, RhumbDirect::Outcome::kReached);
      const GeoPosition reached = direct.solution.reached;
      EXPECT_NEAR(reached.latitude, answers[i][0], 1e-4 + 3e-8 * go.second);
      const double east =
          std::fmod(answers[i][1] - reached.longitude + 540, 360) - 180;
      // The sphere's singles turn the line by some 1e-8 of its length.
      EXPECT_NEAR(east * std::cos(reached.latitude * M_PI / 180), 0,
                  1e-4 + 3e-8 * go.second);
      EXPECT_EQ(direct.solution.final_course, std::fmod(go.first, 360.0));
    }
    EXPECT_GT(past_pole, 100);
  }
}

TEST(RhumbTest, TheDirectProblemAtThePoles) {
  const AngleConstants angles = ComputeAngleConstants();
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    const Length far{30000, LengthUnit::kKilometers};
    const Length near{1000, LengthUnit::kKilometers};
    // From a pole only down a meridian.
    EXPECT_EQ(
        SolveRhumbDirect(model, Stored(90, 10), 135, near, angles).outcome,
        RhumbDirect::Outcome::kFromPole);
    EXPECT_EQ(
        SolveRhumbDirect(model, Stored(-90, 10), 180, near, angles).outcome,
        RhumbDirect::Outcome::kFromPole);
    const RhumbDirect down =
        SolveRhumbDirect(model, Stored(90, 10), 180, near, angles);
    ASSERT_EQ(down.outcome, RhumbDirect::Outcome::kReached);
    EXPECT_NEAR(down.solution.reached.latitude, 81, 0.1);
    EXPECT_NEAR(down.solution.reached.longitude, 10, 1e-4);
    // Along a parallel the line never ends; along a meridian it ends at
    // the pole it heads for, at the meridian's length.
    const RhumbDirect round =
        SolveRhumbDirect(model, Stored(60, 10), 90, far, angles);
    ASSERT_EQ(round.outcome, RhumbDirect::Outcome::kReached);
    EXPECT_NEAR(round.solution.reached.latitude, 60, 1e-4);
    const RhumbDirect past =
        SolveRhumbDirect(model, Stored(0, 10), 180, far, angles);
    EXPECT_EQ(past.outcome, RhumbDirect::Outcome::kPastPole);
    EXPECT_FALSE(past.north);
    EXPECT_NEAR(static_cast<double>(past.pole_kilometers),
                model == Model::kSphere ? 90 * 111.203 : 10001.966, 1e-2);
    // Exactly to it: the pole, on the origin's meridian.
    const Length to_pole{past.pole_kilometers, LengthUnit::kKilometers};
    const RhumbDirect exactly =
        SolveRhumbDirect(model, Stored(0, 10), 180, to_pole, angles);
    ASSERT_EQ(exactly.outcome, RhumbDirect::Outcome::kReached);
    EXPECT_EQ(exactly.solution.reached.latitude, -90);
    EXPECT_NEAR(exactly.solution.reached.longitude, 10, 1e-4);
  }
}

// The cut at the antimeridian is on the line: the rhumb line from the
// first point to the cut has the leg's course, by RhumbSolve.
TEST(RhumbTest, TheAntimeridianIsCutOnTheLine) {
  const double kSteps[][4] = {
      {10, 170, 30, -170}, {-45, -175, -20, 179}, {70, 179.9, 71, -150}};
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    const std::string& options = model == Model::kSphere ? kSphere : kWgs84;
    for (const auto& s : kSteps) {
      const LonLat from{s[1], s[0]};
      const LonLat to{s[3], s[2]};
      const double side = s[1] > 0 ? 180 : -180;
      const double latitude = RhumbCrossingLatitude(from, to, side, model);
      char input[200];
      std::snprintf(input, sizeof input,
                    "%.17f %.17f %.17f %.17f\n%.17f %.17f %.17f %.17f\n", s[0],
                    s[1], s[2], s[3], s[0], s[1], latitude, side);
      const auto answers = RhumbSolve("-i " + options, input);
      ASSERT_EQ(answers.size(), 2u);
      EXPECT_NEAR(answers[0][0], answers[1][0], 1e-9) << s[0] << "," << s[1];
      const auto parts = MapLineParts({from, to}, model, LineKind::kRhumb);
      ASSERT_EQ(parts.size(), 2u);
      EXPECT_EQ(parts[0].back().latitude, latitude);
    }
  }
}

}  // namespace
}  // namespace airdist
