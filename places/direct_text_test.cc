#include "places/direct_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "distance/model.h"
#include "places/city_resolver.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

TEST(DirectTextTest, ReadsCourses) {
  const struct {
    const char* text;
    long double course;
  } kCases[] = {
      {"90", 90},
      {" 149.5\t", 149.5L},
      {"0", 0},
      {"-0", 0},
      {"360", 0},
      {"-90", 270},
      {"45:30", 45.5L},
      {"45d30'", 45.5L},
      {"90W", 270},
      {"720.25", 0.25L},
      {"359.9", 359.9L},
      {"180", 180},
      // Exponents are numbers, as in a position and a distance.
      {"1e2", 100},
      {"9E1", 90},
      {"1.5e+02", 150},
      {"2.5E-1", 0.25L},
      {"1e-400", 0},
      {"4.5e1E", 45},
      {"W9e1", 270},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const CourseReading reading = ReadCourse(c.text);
    EXPECT_TRUE(reading.status.ok()) << reading.status.message();
    EXPECT_NEAR(static_cast<double>(reading.course),
                static_cast<double>(c.course), 1e-12);
    EXPECT_FALSE(std::signbit(reading.course));
  }
  // Sums, signs beside letters and numbers off the circle are refused
  // (DMS read "90+10" as 100 and "-90W" as 90).
  for (const char* text :
       {"", "east", "90N", "nan", "inf", "4:60", "90+10", "45:30-1", "-90W",
        "+90E", "9 0", "1e2x", "1e400", "1e2d"}) {
    EXPECT_EQ(ReadCourse(text).status.message(),
              "'" + std::string(text) +
                  "' is not a course: give degrees true, as 90 or 45:30")
        << text;
  }
  EXPECT_EQ(ReadCourse("90\xC2\xA0").status.message(),
            "'90\\xC2\\xA0' is not a course: give degrees true, as 90 or "
            "45:30");
}

TEST(DirectTextTest, ReadsDistancesInTheirUnits) {
  const struct {
    const char* text;
    long double value;
    LengthUnit unit;
  } kCases[] = {
      {"100", 100, LengthUnit::kKilometers},
      {" 100km ", 100, LengthUnit::kKilometers},
      {"100 KM", 100, LengthUnit::kKilometers},
      {"62.1mi", 62.1L, LengthUnit::kStatuteMiles},
      {"62.1 Mi", 62.1L, LengthUnit::kStatuteMiles},
      {"54nmi", 54, LengthUnit::kNauticalMiles},
      {"54\tNMI", 54, LengthUnit::kNauticalMiles},
      {".5", 0.5L, LengthUnit::kKilometers},
      {"5.", 5, LengthUnit::kKilometers},
      {"0", 0, LengthUnit::kKilometers},
      {"1e3", 1000, LengthUnit::kKilometers},
      {"1.5E+04km", 15000, LengthUnit::kKilometers},
      {"2.5e3 nmi", 2500, LengthUnit::kNauticalMiles},
      {"5e-1mi", 0.5L, LengthUnit::kStatuteMiles},
      {"1e-99999", 0, LengthUnit::kKilometers},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const LengthReading reading = ReadLength(c.text);
    EXPECT_TRUE(reading.status.ok()) << reading.status.message();
    EXPECT_EQ(reading.length.value, c.value);
    EXPECT_EQ(reading.length.unit, c.unit);
  }
  const std::string kGive =
      "' is not a distance: give a number and km, mi or nmi, as 100, 100km, "
      "62.1mi or 54nmi";
  for (const char* text :
       {"",      "km",       ".",     "-5",      "+5",  "1,000",
        "1.2.3", "10 miles", "10 m",  "10 km x", "inf", "nan",
        "0x10",  "5 5",      "1e",    "1e+",     "e3",  "-1e3",
        "1e3e3", "1e3.5",    "1E3 E", "1e3km5"}) {
    EXPECT_EQ(ReadLength(text).status.message(),
              "'" + std::string(text) + kGive)
        << text;
  }
  EXPECT_EQ(ReadLength("1e99999").status.message(),
            "'1e99999' is not a distance: too large");
  const std::string huge(5000, '9');
  EXPECT_EQ(ReadLength(huge).status.message(),
            "'" + huge.substr(0, 60) + "...' is not a distance: too large");
}

TEST(DirectTextTest, LeavesTheFloatingPointFlagsAlone) {
  const int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  const std::string nines(5000, '9');
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const char* text : {"1e400", "1e-400", "0.1", "45:30.1", "-0.1",
                           "1e4933", "1e-4960", nines.c_str()}) {
    ReadCourse(text);
    ReadLength(text);
    EXPECT_EQ(std::fetestexcept(kFaults), 0) << text;
  }
}

// Up to some two and a half times round the earth, in any unit; beyond,
// refused, as the figures would no longer fit their columns.
TEST(DirectTextTest, DistancesHaveARange) {
  const struct {
    const char* text;
    long double value;
  } kLongest[] = {{"99999", 99999},
                  {"99999.000km", 99999},
                  {"62136mi", 62136},
                  {"53995 nmi", 53995}};
  for (const auto& c : kLongest) {
    const LengthReading reading = ReadLength(c.text);
    EXPECT_TRUE(reading.status.ok()) << reading.status.message() << c.text;
    EXPECT_EQ(reading.length.value, c.value) << c.text;
  }
  const std::string too_long =
      " is too long a distance: give at most 99999 km, 62136 mi or 53995 "
      "nmi";
  const std::string googol = "1" + std::string(100, '0');
  for (const std::string& text : std::vector<std::string>{
           "99999.01", "100000", "1000000km", "1000000000000000", "62136.01mi",
           "53995.5nmi", "99999nmi", googol}) {
    const LengthReading reading = ReadLength(text);
    EXPECT_EQ(reading.status.message(), QuotedForMessage(text) + too_long);
    EXPECT_EQ(reading.length.value, 0) << text;
  }
}

// What is given in a unit, gone and measured back on the same model, is
// that distance in that unit: 100 mi is 100.0 mi on both models.
TEST(DirectTextTest, EachModelsInverseGivesBackTheUnitGiven) {
  ResetArithmetic();
  const AngleConstants angles = ComputeAngleConstants();
  const StoredPosition london = TableCity("LONDON").Stored();
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    SCOPED_TRACE(std::string(ModelName(model)));
    for (const char* text : {"100mi", "5000mi", "100nmi", "3000nmi"}) {
      const Length length = ReadLength(text).length;
      const DirectSolution solution =
          SolveDirect(model, london, 90, length, angles);
      StoredPosition reached;
      reached.latitude = static_cast<float>(solution.reached.latitude);
      reached.longitude = -static_cast<float>(solution.reached.longitude);
      const LegFigures back = MeasureLeg(model, london, reached, angles);
      const long double measured = length.unit == LengthUnit::kStatuteMiles
                                       ? back.statute_miles
                                       : back.nautical_miles;
      EXPECT_EQ(llroundl(measured * 10), llroundl(length.value * 10)) << text;
    }
  }
}

}  // namespace
}  // namespace airdist
