// GeographicLib's RhumbSolve (Debian's geographiclib-tools) as the rhumb
// line's oracle, run once on many problems.
#ifndef AIRDIST_TESTING_DISTANCE_RHUMB_SOLVE_H_
#define AIRDIST_TESTING_DISTANCE_RHUMB_SOLVE_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cities/city_table.h"
#include "distance/model.h"

namespace airdist {

// RhumbSolve's option for the sphere of the dialogue's 111.203 km a
// degree: "-e RADIUS 0", the radius in metres.
std::string SphereRhumbSolveOption();

// RhumbSolve -p 9 `options` on `input` (one problem a line: write angles
// with %f, as RhumbSolve reads an 'e' as East), each answer line's numbers
// ("nan" as NaN). A run that fails fails the test.
std::vector<std::vector<double>> RhumbSolve(const std::string& options,
                                            const std::string& input);

// A stored position (north and west positive singles) of degrees north
// and east positive.
StoredPosition StoredAt(double latitude, double longitude);

// The course from a to b the short way, 0 to 180 degrees.
double CourseApart(double a, double b);

// Some 3,000 random pairs all over the sphere (and 300 antipodal in
// latitude), then the awkward ones: the poles, both sides of the
// antimeridian, the equator, a parallel, a meridian, a pair a millionth of
// a degree apart; and all of them the other way round.
std::vector<std::pair<StoredPosition, StoredPosition>> RhumbTestPairs();

// How near a rhumb line's figures must be to RhumbSolve's.
struct RhumbTolerance {
  double meters;    // of the length
  double relative;  // of the length, besides, times the ends' secant
  double degrees;   // of the course, besides the turn of `meters` across
};

// The rhumb line's figures of a pair, on one model.
using RhumbMeasure = std::function<LegFigures(const StoredPosition& from,
                                              const StoredPosition& to)>;

// `measure` on RhumbTestPairs against RhumbSolve -i `options` on the
// same positions: the length, the course (both courses the one), and the
// statute miles `miles_per_kilometer` of the kilometres.
void ExpectRhumbInverseAgrees(const RhumbMeasure& measure,
                              const std::string& options,
                              const RhumbTolerance& tolerance,
                              double miles_per_kilometer);

}  // namespace airdist

#endif  // AIRDIST_TESTING_DISTANCE_RHUMB_SOLVE_H_
