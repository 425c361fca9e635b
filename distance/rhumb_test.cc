#include "distance/rhumb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "distance/direct.h"
#include "distance/map_line.h"
#include "distance/path.h"
#include "distance/sphere.h"
#include "testing/distance/rhumb_solve.h"

namespace airdist {
namespace {

TEST(RhumbTest, TheEllipsoidAgreesWithRhumbSolve) {
  const AngleConstants angles = ComputeAngleConstants();
  ExpectRhumbInverseAgrees(
      [&](const StoredPosition& from, const StoredPosition& to) {
        return MeasureRhumb(Model::kWgs84, from, to, angles);
      },
      "", {1e-6, 1e-12, 1e-9}, 1 / 1.609344);
}

// The poles: the other end's meridian, due north or south, its length.
TEST(RhumbTest, APoleIsOnTheOtherEndsMeridian) {
  const AngleConstants angles = ComputeAngleConstants();
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    const std::string options =
        model == Model::kSphere ? SphereRhumbSolveOption() : std::string();
    const auto answers = RhumbSolve(
        "-i " + options, "10 50 90 50\n90 -120 -30 -120\n-90 0 90 0\n");
    struct Case {
      StoredPosition from, to;
      double course;
    } const cases[] = {
        {StoredAt(10, 50), StoredAt(90, -170), 0},
        {StoredAt(90, 33), StoredAt(-30, -120), 180},
        {StoredAt(-90, 0), StoredAt(90, 45), 0},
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
        MeasureRhumb(model, StoredAt(90, 10), StoredAt(90, -100), angles);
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
      const StoredPosition from = StoredAt(leg[0], leg[1]);
      const StoredPosition to = StoredAt(leg[2], leg[3]);
      const std::vector<PathPoint> points =
          RhumbPath(model, from, to, 9, 0, angles);
      ASSERT_EQ(points.size(), 9u);
      const LegFigures f = MeasureRhumb(model, from, to, angles);
      const GeoPosition a = from.Position();
      char options[160];
      std::snprintf(
          options, sizeof options, "%s -L %.17f %.17f %.17f",
          (model == Model::kSphere ? SphereRhumbSolveOption() : std::string())
              .c_str(),
          a.latitude, a.longitude, static_cast<double>(f.initial_course));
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
          StoredAt(std::asin(unit(random)) * 180 / M_PI, angle(random) - 180);
      const double course = i % 50 == 0 ? 90 * (i / 50 % 4) : angle(random);
      const double kilometers = length(random);
      cases.push_back({from, {course, kilometers}});
      const GeoPosition a = from.Position();
      char line[160];
      std::snprintf(line, sizeof line, "%.17f %.17f %.17f %.17f\n", a.latitude,
                    a.longitude, course, kilometers * 1000);
      input += line;
    }
    const auto answers = RhumbSolve(
        model == Model::kSphere ? SphereRhumbSolveOption() : std::string(),
        input);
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
        SolveRhumbDirect(model, StoredAt(90, 10), 135, near, angles).outcome,
        RhumbDirect::Outcome::kFromPole);
    EXPECT_EQ(
        SolveRhumbDirect(model, StoredAt(-90, 10), 180, near, angles).outcome,
        RhumbDirect::Outcome::kFromPole);
    const RhumbDirect down =
        SolveRhumbDirect(model, StoredAt(90, 10), 180, near, angles);
    ASSERT_EQ(down.outcome, RhumbDirect::Outcome::kReached);
    EXPECT_NEAR(down.solution.reached.latitude, 81, 0.1);
    EXPECT_NEAR(down.solution.reached.longitude, 10, 1e-4);
    // Along a parallel the line never ends; along a meridian it ends at
    // the pole it heads for, at the meridian's length.
    const RhumbDirect round =
        SolveRhumbDirect(model, StoredAt(60, 10), 90, far, angles);
    ASSERT_EQ(round.outcome, RhumbDirect::Outcome::kReached);
    EXPECT_NEAR(round.solution.reached.latitude, 60, 1e-4);
    const RhumbDirect past =
        SolveRhumbDirect(model, StoredAt(0, 10), 180, far, angles);
    EXPECT_EQ(past.outcome, RhumbDirect::Outcome::kPastPole);
    EXPECT_FALSE(past.north);
    EXPECT_NEAR(static_cast<double>(past.pole_kilometers),
                model == Model::kSphere ? 90 * 111.203 : 10001.966, 1e-2);
    // Exactly to it: the pole, on the origin's meridian.
    const Length to_pole{past.pole_kilometers, LengthUnit::kKilometers};
    const RhumbDirect exactly =
        SolveRhumbDirect(model, StoredAt(0, 10), 180, to_pole, angles);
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
    const std::string options =
        model == Model::kSphere ? SphereRhumbSolveOption() : std::string();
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
