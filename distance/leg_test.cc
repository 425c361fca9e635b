#include "distance/leg.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console_output.h"
#include "console/picture.h"
#include "distance/course.h"
#include "distance/geodesic.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"
#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

class LegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  // The dialogue's line of the three distances, as it prints it.
  std::string ReportedLine(const CityRecord& origin,
                           const CityRecord& destination) {
    RecordingSink sink;
    ConsoleOutput out(sink);
    DistanceReport(ChooseCity(origin, angles_),
                   ChooseCity(destination, angles_), angles_, out);
    const std::string& bytes = sink.bytes();
    const size_t start = bytes.find("IS:\r\n") + 5;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
  }

  AngleConstants angles_;
};

std::string Formatted(long double value) {
  Picture picture;
  picture.SetPicture(kDistancePicture);
  return picture.FormatNumber(value);
}

TEST_F(LegTest, TheSphereGivesTheDialoguesDigits) {
  const CityTable& table = FilledTable();
  // Every 7th city to every 11th: a few hundred pairs across the table.
  for (int16_t i = 1; i <= kCityCount; i = static_cast<int16_t>(i + 7)) {
    for (int16_t j = 3; j <= kCityCount; j = static_cast<int16_t>(j + 11)) {
      const CityRecord a = table.Record(i);
      const CityRecord b = table.Record(j);
      const LegFigures leg = MeasureLeg(Model::kSphere, a, b, angles_);
      EXPECT_EQ(Formatted(leg.statute_miles) + " STATUTE MILES  " +
                    Formatted(leg.nautical_miles) + " NAUTICAL MILES  " +
                    Formatted(leg.kilometers) + " KILOMETERS",
                ReportedLine(a, b))
          << i << " to " << j;
      const Courses courses = SphereCourses(ChooseCity(a, angles_),
                                            ChooseCity(b, angles_), angles_);
      EXPECT_EQ(leg.initial_course, courses.initial_course);
      EXPECT_EQ(leg.final_course, courses.final_course);
    }
  }
}

TEST_F(LegTest, TheEllipsoidGivesTheGeodesic) {
  const CityRecord nome = TableCity("NOME");
  const CityRecord tokyo = TableCity("TOKYO");
  const LegFigures leg = MeasureLeg(Model::kWgs84, nome, tokyo, angles_);
  const GeodesicLeg geodesic = SolveGeodesic(nome, tokyo);
  EXPECT_EQ(leg.arc_degrees, geodesic.arc_degrees);
  EXPECT_EQ(leg.statute_miles, geodesic.statute_miles);
  EXPECT_EQ(leg.nautical_miles, geodesic.nautical_miles);
  EXPECT_EQ(leg.kilometers, geodesic.kilometers);
  EXPECT_EQ(leg.initial_course, geodesic.initial_course);
  EXPECT_EQ(leg.final_course, geodesic.final_course);
}

TEST(ModelTest, Names) {
  EXPECT_EQ(ModelName(Model::kSphere), "sphere");
  EXPECT_EQ(ModelName(Model::kWgs84), "wgs84");
}

}  // namespace
}  // namespace airdist
