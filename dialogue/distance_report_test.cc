#include "dialogue/distance_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "console/console_output.h"
#include "support/run_time_error.h"
#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

class DistanceReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  // A city from its stored degree texts, as the table holds them.
  ChosenCity City(const char* name, const char* latitude,
                  const char* longitude) const {
    return {CityInRadians({std::strtof(latitude, nullptr),
                           std::strtof(longitude, nullptr)},
                          angles_, kOriginChecks),
            name};
  }

  std::string Report(const ChosenCity& origin, const ChosenCity& destination) {
    RecordingSink sink;
    ConsoleOutput out(sink);
    DistanceReport(origin, destination, angles_, out);
    return sink.bytes();
  }

  AngleConstants angles_;
};

TEST_F(DistanceReportTest, LongAndVeryLongArcs) {
  const ChosenCity london = City("LONDON", "51.5", "0");
  const ChosenCity sydney = City("SYDNEY", "-33.8667", "-151.2");
  const ChosenCity tokyo = City("TOKYO", "35.75", "-139.75");
  const ChosenCity rio = City("RIO DE JANEIRO", "-22.8953", "43.2228");
  EXPECT_EQ(Report(london, sydney),
            "\r\nTHE DISTANCE FROM LONDON TO SYDNEY IS:\r\n"
            "10,557.5 STATUTE MILES   9,174.3 NAUTICAL MILES  16,987.1 "
            "KILOMETERS\r\n\r\n");
  EXPECT_EQ(Report(tokyo, rio),
            "\r\nTHE DISTANCE FROM TOKYO TO RIO DE JANEIRO IS:\r\n"
            "11,534.2 STATUTE MILES  10,022.9 NAUTICAL MILES  18,558.5 "
            "KILOMETERS\r\n\r\n");
}

TEST_F(DistanceReportTest, ExchangingTheCitiesChangesOnlyTheNames) {
  const ChosenCity tokyo = City("TOKYO", "35.75", "-139.75");
  const ChosenCity rio = City("RIO DE JANEIRO", "-22.8953", "43.2228");
  EXPECT_NE(Report(rio, tokyo)
                .find("\r\n11,534.2 STATUTE MILES  10,022.9 NAUTICAL MILES  "
                      "18,558.5 KILOMETERS\r\n"),
            std::string::npos);
}

TEST_F(DistanceReportTest, TheSameCityIsZeroEverywhere) {
  const ChosenCity rome = City("ROME", "41.8833", "-12.5");
  EXPECT_EQ(Report(rome, rome),
            "\r\nTHE DISTANCE FROM ROME TO ROME IS:\r\n"
            "     0.0 STATUTE MILES       0.0 NAUTICAL MILES       0.0 "
            "KILOMETERS\r\n\r\n");
}

}  // namespace
}  // namespace airdist
