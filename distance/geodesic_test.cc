#include "distance/geodesic.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>

#include "testing/cities/table_city.h"

namespace airdist {
namespace {

struct Reference {
  double initial_azimuth = 0;
  double final_azimuth = 0;
  double meters = 0;
};

// GeodSolve's inverse solution for the same doubles, printed exactly.
Reference GeodSolve(const GeoPosition& from, const GeoPosition& to) {
  char command[256];
  std::snprintf(command, sizeof command,
                "echo '%.17g %.17g %.17g %.17g' | GeodSolve -i -p 9",
                from.latitude, from.longitude, to.latitude, to.longitude);
  Reference reference;
  FILE* pipe = popen(command, "r");
  if (pipe == nullptr ||
      std::fscanf(pipe, "%lf %lf %lf", &reference.initial_azimuth,
                  &reference.final_azimuth, &reference.meters) != 3) {
    ADD_FAILURE() << "GeodSolve gave no answer to: " << command;
  }
  if (pipe != nullptr) {
    EXPECT_EQ(pclose(pipe), 0) << command;
  }
  return reference;
}

TEST(GeodesicTest, PositionTurnsWestPositiveLongitudesEast) {
  const GeoPosition nome = TableCity("NOME").Position();
  EXPECT_DOUBLE_EQ(nome.latitude, 64.5f);
  EXPECT_DOUBLE_EQ(nome.longitude, -static_cast<double>(165.417f));
  const GeoPosition tokyo = TableCity("TOKYO").Position();
  EXPECT_DOUBLE_EQ(tokyo.longitude, static_cast<double>(139.75f));
  const GeoPosition london = TableCity("LONDON").Position();
  EXPECT_EQ(london.longitude, 0);
  EXPECT_FALSE(std::signbit(london.longitude));
}

TEST(GeodesicTest, AgreesWithGeodSolve) {
  const char* const kPairs[][2] = {
      {"LONDON", "PARIS"},  {"NEW YORK JFK", "LONDON"},  {"NOME", "TOKYO"},
      {"LONDON", "SYDNEY"}, {"TOKYO", "RIO DE JANEIRO"}, {"SYDNEY", "LONDON"},
  };
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(std::string(pair[0]) + " to " + pair[1]);
    const CityRecord origin = TableCity(pair[0]);
    const CityRecord destination = TableCity(pair[1]);
    const Reference reference =
        GeodSolve(origin.Position(), destination.Position());
    const GeodesicLeg leg =
        SolveGeodesic(origin.Position(), destination.Position());
    EXPECT_NEAR(leg.meters, reference.meters, 1e-6);
    EXPECT_NEAR(leg.initial_course,
                CourseFromAzimuth(reference.initial_azimuth), 1e-9);
    EXPECT_NEAR(leg.final_course, CourseFromAzimuth(reference.final_azimuth),
                1e-9);
    EXPECT_DOUBLE_EQ(leg.kilometers, leg.meters / 1000);
    EXPECT_DOUBLE_EQ(leg.statute_miles, leg.meters / 1609.344);
    EXPECT_DOUBLE_EQ(leg.nautical_miles, leg.meters / 1852);
  }
}

TEST(GeodesicTest, PinnedFigures) {
  // GeodSolve 2.1.2 on the stored singles (-f shows the arc); the sphere
  // has 339.7 and 5,569.4 km for the first two legs.
  const struct {
    const char* origin;
    const char* destination;
    double meters;
    double arc_degrees;
    double initial_course;
    double final_course;
  } kLegs[] = {
      {"LONDON", "PARIS", 339968.138, 3.058204, 149.415670, 151.225755},
      {"NEW YORK JFK", "LONDON", 5583947.638, 50.230783, 51.228765, 108.239424},
      {"NOME", "TOKYO", 4815981.263, 43.318220, 360 - 104.332290,
       360 - 149.017752},
  };
  for (const auto& pinned : kLegs) {
    SCOPED_TRACE(std::string(pinned.origin) + " to " + pinned.destination);
    const GeodesicLeg leg =
        SolveGeodesic(TableCity(pinned.origin).Position(),
                      TableCity(pinned.destination).Position());
    EXPECT_NEAR(leg.meters, pinned.meters, 0.001);
    EXPECT_NEAR(leg.arc_degrees, pinned.arc_degrees, 1e-6);
    EXPECT_NEAR(leg.initial_course, pinned.initial_course, 1e-6);
    EXPECT_NEAR(leg.final_course, pinned.final_course, 1e-6);
  }
}

TEST(GeodesicTest, AZeroLegHasCoursesOfZero) {
  // The library itself reports 180 for coincident points.
  const GeodesicLeg leg = SolveGeodesic(TableCity("LONDON").Position(),
                                        TableCity("LONDON").Position());
  EXPECT_EQ(leg.meters, 0);
  EXPECT_EQ(leg.kilometers, 0);
  EXPECT_EQ(leg.arc_degrees, 0);
  EXPECT_EQ(leg.initial_course, 0);
  EXPECT_EQ(leg.final_course, 0);
}

TEST(GeodesicTest, CoursesFromAzimuths) {
  const struct {
    double azimuth;
    double course;
  } kCases[] = {{0, 0},      {-0.0, 0},     {90, 90},
                {180, 180},  {-180, 180},   {-90, 270},
                {-1e-20, 0}, {-0.5, 359.5}, {179.999, 179.999}};
  for (const auto& c : kCases) {
    const double course = CourseFromAzimuth(c.azimuth);
    EXPECT_EQ(course, c.course) << c.azimuth;
    EXPECT_FALSE(std::signbit(course)) << c.azimuth;
  }
}

TEST(GeodesicTest, LeavesTheFloatingPointFlagsAsItFoundThem) {
  const CityRecord nome = TableCity("NOME");
  const CityRecord tokyo = TableCity("TOKYO");
  std::feclearexcept(FE_ALL_EXCEPT);
  SolveGeodesic(nome.Position(), tokyo.Position());
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
  std::feraiseexcept(FE_DIVBYZERO);
  SolveGeodesic(nome.Position(), tokyo.Position());
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW),
            FE_DIVBYZERO);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace airdist
