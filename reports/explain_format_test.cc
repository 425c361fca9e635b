#include "reports/explain_format.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

class ExplainFormatTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  std::string Explain(const CityRecord& origin, const CityRecord& destination) {
    return ExplanationText(origin, destination, angles_);
  }

  AngleConstants angles_;
};

TEST_F(ExplainFormatTest, LondonToParis) {
  // The sphere's figures round to the dialogue's 211.1, 183.4 and 339.7.
  EXPECT_EQ(
      Explain(TableCity("LONDON"), TableCity("PARIS")),
      "LONDON TO PARIS\n"
      "stored degrees (north and west positive, single precision):\n"
      "  LONDON  latitude 51.5        longitude 0\n"
      "  PARIS   latitude 48.8441     longitude -2.3562\n"
      "radians (degrees / 57.295773, single precision):\n"
      "  LONDON  latitude 0.89884466  longitude 0\n"
      "  PARIS   latitude 0.8524905   longitude -0.041123454\n"
      "arc (central angle by the law of cosines): 3.0543473 degrees\n"
      "factor per degree of arc, and the Earth radius it implies "
      "(factor x 180 / pi):\n"
      "  statute miles   69.113 per degree    radius 3959.9 mi = 6372.8 km\n"
      "  nautical miles  60.0576 per degree   radius 3441.0 nmi = 6372.8 km\n"
      "  kilometers      111.203 per degree   radius 6371.5 km\n"
      "sphere against WGS84 ellipsoid      sphere   ellipsoid  difference\n"
      "  statute miles                    211.095     211.246      -0.151  "
      "-0.072 %\n"
      "  nautical miles                   183.437     183.568      -0.131  "
      "-0.072 %\n"
      "  kilometers                       339.653     339.968      -0.316  "
      "-0.093 %\n"
      "the ellipsoid's arc on its auxiliary sphere: 3.058204 degrees\n");
}

TEST_F(ExplainFormatTest, TheSamePlaceHasNoDifference) {
  const std::string text = Explain(TableCity("ROME"), TableCity("ROME"));
  EXPECT_NE(text.find("arc (central angle by the law of cosines): 0 degrees\n"),
            std::string::npos);
  EXPECT_NE(text.find("  kilometers                         0.000       "
                      "0.000       0.000  0.000 %\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace airdist
