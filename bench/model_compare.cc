// The dialogue's sphere against the WGS84 ellipsoid over every pair of
// table cities at distinct positions: the largest differences of distance
// (in km, and in % of the ellipsoid's) and of course, and the pairs that
// have them. A measurement for the record, not a benchmark: bench/run does
// not run it.
#include <cmath>
#include <cstdio>

#include "cities/city_table.h"
#include "distance/course.h"
#include "distance/geodesic.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

struct Largest {
  const char* what;
  double value = 0;
  int16_t a = 0;
  int16_t b = 0;
  void Offer(double candidate, int16_t i, int16_t j) {
    if (std::fabs(candidate) > std::fabs(value))
      *this = {what, candidate, i, j};
  }
};

double Turn(long double a, double b) {
  return std::fabs(std::remainder(static_cast<double>(a) - b, 360.0));
}

int Run() {
  ResetArithmetic();
  const AngleConstants angles = ComputeAngleConstants();
  const CityTable table = LoadBuiltInCities().table;
  Largest km{"km, sphere - ellipsoid"};
  Largest percent{"%, all legs"};
  Largest percent_100{"%, legs of 100 km or more"};
  Largest course{"course, degrees"};
  Largest course_1000{"course, degrees, legs under 1000 km"};
  long pairs = 0;
  double percent_sum = 0;
  for (int16_t i = 1; i <= kCityCount; ++i) {
    const CityRecord a = table.Record(i);
    for (int16_t j = static_cast<int16_t>(i + 1); j <= kCityCount; ++j) {
      const CityRecord b = table.Record(j);
      if (a.latitude == b.latitude && a.longitude == b.longitude) continue;
      ++pairs;
      const RadianPosition from =
          CityInRadians(a.Stored(), angles, kOriginChecks);
      const RadianPosition to =
          CityInRadians(b.Stored(), angles, kDestinationChecks);
      const double sphere =
          static_cast<double>(static_cast<long double>(kKilometersPerDegree) *
                              ArcDegrees(from, to, angles));
      const GeodesicLeg leg = SolveGeodesic(a.Position(), b.Position());
      const double share = 100 * (sphere - leg.kilometers) / leg.kilometers;
      percent_sum += share;
      km.Offer(sphere - leg.kilometers, i, j);
      percent.Offer(share, i, j);
      if (leg.kilometers >= 100) percent_100.Offer(share, i, j);
      const Courses courses = SphereCourses(from, to, angles);
      const double turn =
          std::fmax(Turn(courses.initial_course, leg.initial_course),
                    Turn(courses.final_course, leg.final_course));
      course.Offer(turn, i, j);
      if (leg.kilometers < 1000) course_1000.Offer(turn, i, j);
    }
  }
  std::printf("%ld pairs at distinct positions; mean difference %.3f %%\n",
              pairs, percent_sum / static_cast<double>(pairs));
  for (const Largest& l : {km, percent, percent_100, course, course_1000}) {
    const CityRecord a = table.Record(l.a);
    const CityRecord b = table.Record(l.b);
    const RadianPosition from =
        CityInRadians(a.Stored(), angles, kOriginChecks);
    const RadianPosition to =
        CityInRadians(b.Stored(), angles, kDestinationChecks);
    std::printf(
        "largest %s: %.3f, %d %s to %d %s (sphere %.1f km, ellipsoid %.1f "
        "km)\n",
        l.what, l.value, l.a, a.name.c_str(), l.b, b.name.c_str(),
        static_cast<double>(static_cast<long double>(kKilometersPerDegree) *
                            ArcDegrees(from, to, angles)),
        SolveGeodesic(a.Position(), b.Position()).kilometers);
  }
  return 0;
}

}  // namespace
}  // namespace airdist

int main() { return airdist::Run(); }
