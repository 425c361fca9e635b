#include "distance/sphere_rhumb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "testing/distance/rhumb_solve.h"

namespace airdist {
namespace {

TEST(SphereRhumbTest, TheSphereAgreesWithRhumbSolveWithinItsSingles) {
  // The dialogue's radians are singles, some 1e-7 of a radian or a metre
  // or two on the ground, which the isometric latitude's slope (the
  // secant) grows near a pole: a tenth of a kilometre, as printed, is 5e-6
  // of 20,000 km.
  const AngleConstants angles = ComputeAngleConstants();
  ExpectRhumbInverseAgrees(
      [&](const StoredPosition& from, const StoredPosition& to) {
        return SphereRhumbFigures(from, to, angles);
      },
      SphereRhumbSolveOption(), {2, 2e-7, 2e-3}, 69.113 / 111.203);
}

// The terms of the three kinds of line: across, along a parallel (the
// stretch the parallel's cosine), along a meridian (a pole at either
// end: no isometric latitude taken, the arc the change of latitude).
TEST(SphereRhumbTest, TheTermsOfEachKindOfLine) {
  const AngleConstants angles = ComputeAngleConstants();
  const SphereRhumbTerms across =
      SphereRhumbOf(StoredAt(51.5, 0), StoredAt(35.75, 139.75), angles);
  EXPECT_FALSE(across.meridian);
  EXPECT_NEAR(
      static_cast<double>(across.stretch),
      static_cast<double>(across.latitude_change / across.isometric_change),
      1e-15);
  EXPECT_NEAR(static_cast<double>(across.east), 139.75 * M_PI / 180, 1e-6);
  const SphereRhumbTerms parallel =
      SphereRhumbOf(StoredAt(60, -10), StoredAt(60, 20), angles);
  EXPECT_EQ(parallel.isometric_change, 0);
  // The cosine of 60 degrees of single-precision radians.
  EXPECT_NEAR(static_cast<double>(parallel.stretch), 0.5, 1e-6);
  EXPECT_NEAR(parallel.arc_degrees, 15, 1e-4);
  // Opposite meridians: the way of the east longitudes' difference.
  EXPECT_GT(SphereRhumbOf(StoredAt(0, 0), StoredAt(0, 180), angles).east, 0);
  EXPECT_LT(SphereRhumbOf(StoredAt(0, 180), StoredAt(0, 0), angles).east, 0);
  for (const auto& [from, to] :
       {std::pair{StoredAt(90, 10), StoredAt(-30, -120)},
        std::pair{StoredAt(10, 50), StoredAt(-90, 0)},
        std::pair{StoredAt(10, 50), StoredAt(70, 50)}}) {
    const SphereRhumbTerms meridian = SphereRhumbOf(from, to, angles);
    EXPECT_TRUE(meridian.meridian);
    EXPECT_EQ(meridian.east, 0);
    EXPECT_EQ(meridian.arc, fabsl(meridian.latitude_change));
  }
}

}  // namespace
}  // namespace airdist
