// Fuzzes the rounded leg on the sphere against its oracle: the extended
// leg with its courses through RoundCourse.
//
// The input is four singles, the origin's latitude and longitude and the
// destination's, in degrees as the table stores them (any bit pattern:
// NaNs, infinities and values out of range included), then a byte whose
// value modulo 10 is the course's places. The two legs must give the same
// bits in every figure, or the same error at the same statement.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "distance/model.h"
#include "distance/sphere.h"
#include "formats/printed_leg.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

struct Outcome {
  unsigned char bits[6][10] = {};
  int error = 0;
  int position = 0;
};

template <typename Measure>
Outcome OutcomeOf(Measure measure) {
  Outcome outcome;
  ResetArithmetic();
  try {
    const LegFigures f = measure();
    const long double values[] = {f.arc_degrees,    f.statute_miles,
                                  f.nautical_miles, f.kilometers,
                                  f.initial_course, f.final_course};
    for (size_t i = 0; i < 6; ++i) std::memcpy(outcome.bits[i], &values[i], 10);
  } catch (const RunTimeError& error) {
    outcome.error = error.number;
    outcome.position = static_cast<int>(error.position);
  }
  ResetArithmetic();
  return outcome;
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace airdist;
  if (size < 17) return 0;
  float degrees[4];
  std::memcpy(degrees, data, sizeof degrees);
  const int places = data[16] % 10;
  ResetArithmetic();
  const AngleConstants angles = ComputeAngleConstants();
  // Preparing a city out of range may itself raise an error: then neither
  // leg is measured.
  SphereCity origin;
  SphereCity destination;
  try {
    origin = PrepareSphereCity(StoredPosition{degrees[0], degrees[1]}, angles,
                               kOriginChecks);
    destination = PrepareSphereCity(StoredPosition{degrees[2], degrees[3]},
                                    angles, kDestinationChecks);
  } catch (const RunTimeError&) {
    return 0;
  }
  const Outcome oracle = OutcomeOf([&] {
    LegFigures figures = MeasureSphereLeg(origin, destination, angles);
    figures.initial_course = RoundCourse(figures.initial_course, places);
    figures.final_course = RoundCourse(figures.final_course, places);
    return figures;
  });
  const Outcome rounded = OutcomeOf([&] {
    return MeasureSphereLegRounded(origin, destination, angles, places).figures;
  });
  if (std::memcmp(&oracle, &rounded, sizeof oracle) != 0) {
    std::fprintf(stderr, "%a %a -> %a %a at %d places: the legs differ\n",
                 degrees[0], degrees[1], degrees[2], degrees[3], places);
    __builtin_trap();
  }
  return 0;
}
