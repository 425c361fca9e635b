#include "distance/direct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "distance/course.h"
#include "distance/geodesic.h"
#include "distance/model.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

class DirectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  AngleConstants angles_;
};

// A place reached as a row keeps it: rounded to singles, west positive.
StoredPosition AsStored(const GeoPosition& position) {
  StoredPosition stored;
  stored.latitude = static_cast<float>(position.latitude);
  stored.longitude = 0.0f - static_cast<float>(position.longitude);
  return stored;
}

StoredPosition At(float latitude, float west_longitude) {
  StoredPosition stored;
  stored.latitude = latitude;
  stored.longitude = west_longitude;
  return stored;
}

// A figure in tenths, as the formats print it with one decimal.
long long Tenths(long double value) { return llroundl(value * 10); }

struct Reference {
  double latitude = 0;
  double longitude = 0;
  double azimuth = 0;
  double arc = 0;
};

// GeodSolve's direct solution for the same doubles (-f: the full line,
// lat1 lon1 azi1 lat2 lon2 azi2 s12 a12 ...).
Reference GeodSolveDirect(const GeoPosition& from, double azimuth,
                          double meters) {
  char command[256];
  std::snprintf(command, sizeof command,
                "echo '%.17g %.17g %.17g %.17g' | GeodSolve -f -p 9",
                from.latitude, from.longitude, azimuth, meters);
  Reference reference;
  double ignored[4];
  FILE* pipe = popen(command, "r");
  if (pipe == nullptr ||
      std::fscanf(pipe, "%lf %lf %lf %lf %lf %lf %lf %lf", &ignored[0],
                  &ignored[1], &ignored[2], &reference.latitude,
                  &reference.longitude, &reference.azimuth, &ignored[3],
                  &reference.arc) != 8) {
    ADD_FAILURE() << "GeodSolve gave no answer to: " << command;
  }
  if (pipe != nullptr) {
    EXPECT_EQ(pclose(pipe), 0) << command;
  }
  return reference;
}

TEST(LengthTest, EachModelTakesItsOwnUnits) {
  // The sphere's degree in each unit is one degree of arc.
  const long double kIn[] = {kKilometersPerDegree, kStatuteMilesPerDegree,
                             kNauticalMilesPerDegree};
  EXPECT_EQ(SphereArcDegrees({kIn[0], LengthUnit::kKilometers}), 1);
  EXPECT_EQ(SphereArcDegrees({kIn[1], LengthUnit::kStatuteMiles}), 1);
  EXPECT_EQ(SphereArcDegrees({kIn[2], LengthUnit::kNauticalMiles}), 1);
  // The ellipsoid's are the exact international miles.
  EXPECT_EQ(EllipsoidMeters({2, LengthUnit::kKilometers}), 2000);
  EXPECT_NEAR(
      static_cast<double>(EllipsoidMeters({2, LengthUnit::kStatuteMiles})),
      3218.688, 1e-12);
  EXPECT_EQ(EllipsoidMeters({2, LengthUnit::kNauticalMiles}), 3704);
}

TEST_F(DirectTest, TheEllipsoidAgreesWithGeodSolve) {
  const struct {
    StoredPosition origin;
    long double course;
    Length length;
  } kCases[] = {
      {TableCity("LONDON").Stored(), 149.5L, {339.7L, LengthUnit::kKilometers}},
      {TableCity("NEW YORK JFK").Stored(),
       51.2L,
       {3461.4L, LengthUnit::kStatuteMiles}},
      {TableCity("NOME").Stored(), 270, {3000, LengthUnit::kNauticalMiles}},
      {TableCity("SYDNEY").Stored(), 359.9L, {19990, LengthUnit::kKilometers}},
      {TableCity("TOKYO").Stored(), 90, {25000, LengthUnit::kKilometers}},
      {TableCity("QUITO").Stored(), 0, {1, LengthUnit::kKilometers}},
      {At(90, -10), 90, {500, LengthUnit::kKilometers}},  // from the pole
      {At(-33, 180), 200, {800, LengthUnit::kKilometers}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.course)) + " " +
                 std::to_string(static_cast<double>(c.length.value)));
    const Reference reference =
        GeodSolveDirect(c.origin.Position(), static_cast<double>(c.course),
                        static_cast<double>(EllipsoidMeters(c.length)));
    const DirectSolution solution =
        SolveDirect(Model::kWgs84, c.origin, c.course, c.length, angles_);
    EXPECT_NEAR(solution.reached.latitude, reference.latitude, 1e-9);
    // GeodSolve may write 180 as -180.
    EXPECT_NEAR(
        std::remainder(solution.reached.longitude - reference.longitude, 360.0),
        0, 1e-9);
    EXPECT_GT(solution.reached.longitude, -180);
    EXPECT_LE(solution.reached.longitude, 180);
    EXPECT_NEAR(static_cast<double>(solution.final_course),
                CourseFromAzimuth(reference.azimuth), 1e-9);
    EXPECT_NEAR(static_cast<double>(solution.arc_degrees), reference.arc, 1e-9);
  }
}

TEST_F(DirectTest, TheEllipsoidsInverseGivesBackTheDistanceInItsUnit) {
  const StoredPosition london = TableCity("LONDON").Stored();
  const DirectSolution miles =
      SolveGeodesicDirect(london, 100, {4000, LengthUnit::kStatuteMiles});
  const LegFigures back =
      MeasureLeg(Model::kWgs84, london, AsStored(miles.reached), angles_);
  // To the singles the place is kept in: a metre or so.
  EXPECT_NEAR(static_cast<double>(back.statute_miles), 4000, 1e-3);
  EXPECT_NEAR(static_cast<double>(back.initial_course), 100, 1e-4);
}

// On the sphere, going and measuring back from the place reached, as a row
// keeps it, gives the distance and the initial course to the printed
// tenth, and the final course to well within one; from every row.
TEST_F(DirectTest, TheSphereRoundTripsFromEveryRow) {
  const struct {
    long double course;
    Length length;
    size_t unit;  // its place in kDistanceUnits
  } kGoes[] = {
      {0, {100.4L, LengthUnit::kKilometers}, 2},
      {37.3L, {2222.2L, LengthUnit::kStatuteMiles}, 0},
      {149.5L, {339.7L, LengthUnit::kKilometers}, 2},
      {181.1L, {5432.1L, LengthUnit::kNauticalMiles}, 1},
      {270, {15000.5L, LengthUnit::kKilometers}, 2},
      {333.3L, {9000.4L, LengthUnit::kStatuteMiles}, 0},
  };
  const CityTable& table = FilledTable();
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const CityRecord origin = table.Record(n);
    for (const auto& go : kGoes) {
      SCOPED_TRACE(origin.name + " " +
                   std::to_string(static_cast<double>(go.course)));
      const DirectSolution solution =
          SolveSphereDirect(origin.Stored(), go.course, go.length, angles_);
      EXPECT_EQ(solution.arc_degrees, SphereArcDegrees(go.length));
      const RadianPosition from =
          CityInRadians(origin.Stored(), angles_, kOriginChecks);
      const RadianPosition to =
          CityInRadians(AsStored(solution.reached), angles_, kOriginChecks);
      const SphereDistances back = MeasureDistance(from, to, angles_);
      EXPECT_EQ(Tenths(back.in_units[go.unit]), Tenths(go.length.value));
      const Courses courses = SphereCourses(from, to, angles_);
      EXPECT_EQ(Tenths(courses.initial_course), Tenths(go.course));
      EXPECT_NEAR(static_cast<double>(courses.final_course),
                  static_cast<double>(solution.final_course), 0.01);
    }
  }
}

// The other way round: the inverse's unrounded figures lead back to the
// destination's stored position.
TEST_F(DirectTest, TheSphereReachesWhatItsInverseMeasured) {
  const char* const kPairs[][2] = {
      {"LONDON", "PARIS"},  {"NEW YORK JFK", "LONDON"},  {"NOME", "TOKYO"},
      {"LONDON", "SYDNEY"}, {"TOKYO", "RIO DE JANEIRO"},
  };
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(std::string(pair[0]) + " to " + pair[1]);
    const StoredPosition origin = TableCity(pair[0]).Stored();
    const StoredPosition destination = TableCity(pair[1]).Stored();
    const LegFigures leg =
        MeasureLeg(Model::kSphere, origin, destination, angles_);
    const DirectSolution solution =
        SolveDirect(Model::kSphere, origin, leg.initial_course,
                    {leg.kilometers, LengthUnit::kKilometers}, angles_);
    const GeoPosition expected = destination.Position();
    // The arc is kept as a single: some 1e-5 degrees.
    EXPECT_NEAR(solution.reached.latitude, expected.latitude, 1e-4);
    EXPECT_NEAR(solution.reached.longitude, expected.longitude, 1e-4);
    EXPECT_NEAR(static_cast<double>(solution.final_course),
                static_cast<double>(leg.final_course), 1e-3);
  }
}

TEST_F(DirectTest, EdgesOfTheSphere) {
  const StoredPosition london = TableCity("LONDON").Stored();
  // Nothing to go: the origin itself, and the course reduced.
  const DirectSolution still =
      SolveSphereDirect(london, -90, {0, LengthUnit::kStatuteMiles}, angles_);
  EXPECT_EQ(still.reached.latitude, london.Position().latitude);
  EXPECT_EQ(still.reached.longitude, london.Position().longitude);
  EXPECT_EQ(still.final_course, 270);
  // From the North Pole at 10 degrees east, due south keeps to its
  // meridian and due east starts along the meridian 90 degrees further
  // on, as SphereCourses measures from a pole. The sphere's degree is a
  // 360th of its 355/113 turn, so its right angles are off by parts in
  // ten million: some 1e-5 degrees here.
  const StoredPosition pole = At(90, -10);
  const Length ten_degrees = {1112.03L, LengthUnit::kKilometers};
  const DirectSolution south =
      SolveSphereDirect(pole, 180, ten_degrees, angles_);
  EXPECT_NEAR(south.reached.latitude, 80, 1e-4);
  EXPECT_NEAR(south.reached.longitude, 10, 1e-4);
  EXPECT_NEAR(static_cast<double>(south.final_course), 180, 1e-4);
  const DirectSolution east = SolveSphereDirect(pole, 90, ten_degrees, angles_);
  EXPECT_NEAR(east.reached.latitude, 80, 1e-4);
  EXPECT_NEAR(east.reached.longitude, 100, 1e-4);
  // Across the antimeridian, and half way round the globe to the
  // antipode, where the course on arrival is the way on.
  const DirectSolution across = SolveSphereDirect(
      At(0, -179), 90, {2 * 111.203L, LengthUnit::kKilometers}, angles_);
  EXPECT_NEAR(across.reached.longitude, -179, 1e-4);
  const DirectSolution half = SolveSphereDirect(
      At(0, 0), 90, {180 * 111.203L, LengthUnit::kKilometers}, angles_);
  EXPECT_NEAR(half.reached.latitude, 0, 1e-4);
  EXPECT_NEAR(std::remainder(half.reached.longitude - 180, 360.0), 0, 1e-4);
  EXPECT_NEAR(static_cast<double>(half.final_course), 90, 1e-4);
}

}  // namespace
}  // namespace airdist
