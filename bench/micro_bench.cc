// Micro-benchmarks of the program's inner steps: the picture formatting of
// a distance, the conversion of a stored coordinate text, and a whole
// distance report written into memory.
#include <benchmark/benchmark.h>

#include <cstring>

#include "console/console_output.h"
#include "dialogue/distance_report.h"
#include "distance/sphere.h"
#include "numbers/distance_text.h"
#include "numbers/parse_number.h"
#include "numbers/picture.h"
#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

void BM_FormatNumber(benchmark::State& state) {
  Picture picture;
  picture.SetPicture(kDistancePicture);
  for (auto _ : state) {
    Text text = picture.FormatNumber(3461.4L);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatNumber);

void BM_ParseNumber(benchmark::State& state) {
  const char* chars = "47.3833";
  size_t count = std::strlen(chars);
  for (auto _ : state) {
    benchmark::DoNotOptimize(chars);
    ParsedNumber parsed = ParseNumber(chars, count);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_ParseNumber);

ChosenCity MakeCity(const char* name, float latitude, float longitude,
                    const AngleConstants& angles) {
  return {CityInRadians({latitude, longitude}, angles, kOriginChecks), name};
}

void BM_DistanceReport(benchmark::State& state) {
  const AngleConstants angles = ComputeAngleConstants();
  const ChosenCity origin =
      MakeCity("NEW YORK JFK", 40.6402f, 73.7782f, angles);
  const ChosenCity destination = MakeCity("LONDON", 51.5f, 0.0f, angles);
  RecordingSink sink;
  ConsoleOutput out(sink);
  for (auto _ : state) {
    sink.Clear();
    DistanceReport(origin, destination, angles, out);
    benchmark::DoNotOptimize(sink.bytes().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(sink.bytes().size()));
}
BENCHMARK(BM_DistanceReport);

}  // namespace
}  // namespace airdist
