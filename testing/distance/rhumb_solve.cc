#include "testing/distance/rhumb_solve.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <utility>

namespace airdist {

std::string SphereRhumbSolveOption() {
  return "-e " + std::to_string(111203 * 180 / M_PI) + " 0";
}

std::vector<std::vector<double>> RhumbSolve(const std::string& options,
                                            const std::string& input) {
  // Through a file: a command line would not hold thousands of problems.
  char path[] = "/tmp/rhumb_solve.XXXXXX";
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
  unlink(path);
  return answers;
}

StoredPosition StoredAt(double latitude, double longitude) {
  return {static_cast<float>(latitude), static_cast<float>(-longitude)};
}

double CourseApart(double a, double b) {
  return std::fabs(std::fmod(a - b + 540, 360) - 180);
}

// Uniform on the sphere: the sine of the latitude uniform.
std::vector<std::pair<StoredPosition, StoredPosition>> RhumbTestPairs() {
  std::mt19937 random(27);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::vector<std::pair<StoredPosition, StoredPosition>> pairs;
  for (int i = 0; i < 3000; ++i) {
    const auto place = [&] {
      return StoredAt(std::asin(unit(random)) * 180 / M_PI, longitude(random));
    };
    const StoredPosition a = place();
    pairs.push_back({a, place()});
    if (i % 10 == 0) pairs.push_back({a, StoredAt(-a.latitude, a.longitude)});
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
    pairs.push_back({StoredAt(e[0], e[1]), StoredAt(e[2], e[3])});
  }
  // Both directions of every one.
  const size_t n = pairs.size();
  for (size_t i = 0; i < n; ++i) {
    pairs.push_back({pairs[i].second, pairs[i].first});
  }
  return pairs;
}

void ExpectRhumbInverseAgrees(const RhumbMeasure& measure,
                              const std::string& options,
                              const RhumbTolerance& tolerance,
                              double miles_per_kilometer) {
  const auto pairs = RhumbTestPairs();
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
    const LegFigures figures = measure(from, to);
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
          miles_per_kilometer, 1e-12);
    }
  }
}

}  // namespace airdist
