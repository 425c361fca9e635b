// The number texts of the command line, old path against new: the picture
// (Picture::FormatNumber, FixedDecimals and CourseDecimals by it) against
// NumberField writing into a buffer. Each benchmark cycles through the
// same 4096 values, so the figures are per number.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "formats/number_text.h"
#include "formats/printed_leg.h"
#include "numbers/number_writer.h"
#include "numbers/picture.h"
#include "testing/formats/pictured_decimals.h"

namespace airdist {
namespace {

constexpr size_t kValues = 4096;

// Kilometres as a report computes them: the factor times a single arc.
const std::vector<long double>& Distances() {
  static const auto* const kDistances = [] {
    auto* values = new std::vector<long double>;
    std::mt19937_64 random(1);
    std::uniform_real_distribution<float> arc(0.0f, 180.0f);
    for (size_t i = 0; i < kValues; ++i) {
      values->push_back(static_cast<long double>(111.203) * arc(random));
    }
    return values;
  }();
  return *kDistances;
}

// 1e-20 to 1e20, full 64-bit significands.
const std::vector<long double>& Magnitudes() {
  static const auto* const kMagnitudes = [] {
    auto* values = new std::vector<long double>;
    std::mt19937_64 random(2);
    for (size_t i = 0; i < kValues; ++i) {
      values->push_back(
          ldexpl(static_cast<long double>(random() | (uint64_t{1} << 63)),
                 static_cast<int>(random() % 134) - 130));
    }
    return values;
  }();
  return *kMagnitudes;
}

const std::vector<long double>& Courses() {
  static const auto* const kCourses = [] {
    auto* values = new std::vector<long double>;
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> degrees(0.0, 360.0);
    for (size_t i = 0; i < kValues; ++i) values->push_back(degrees(random));
    return values;
  }();
  return *kCourses;
}

template <typename Format>
void Run(benchmark::State& state, const std::vector<long double>& values,
         Format format) {
  size_t i = 0;
  for (auto _ : state) {
    format(values[i]);
    i = (i + 1) % kValues;
  }
}

void BM_Old_DistancePicture(benchmark::State& state) {
  Picture picture;
  picture.SetPicture("#####,.#");
  Run(state, Distances(), [&](long double value) {
    Text text = picture.FormatNumber(value);
    benchmark::DoNotOptimize(text);
  });
}
BENCHMARK(BM_Old_DistancePicture);

void BM_New_DistancePicture(benchmark::State& state) {
  const NumberField field = *NumberField::FromPicture("#####,.#");
  char text[NumberField::kLongestText];
  Run(state, Distances(), [&](long double value) {
    benchmark::DoNotOptimize(field.Write(value, text));
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_New_DistancePicture);

void BM_Old_FixedDecimals1(benchmark::State& state) {
  Run(state, Distances(), [](long double value) {
    Text text = PicturedFixedDecimals(value, 1);
    benchmark::DoNotOptimize(text);
  });
}
BENCHMARK(BM_Old_FixedDecimals1);

void BM_New_FixedDecimals1(benchmark::State& state) {
  const NumberField field = NumberField::Fixed(1);
  char text[NumberField::kLongestText];
  Run(state, Distances(), [&](long double value) {
    benchmark::DoNotOptimize(field.WriteUnpadded(value, text));
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_New_FixedDecimals1);

// The same, ending in a Text, as a caller that keeps strings would have it.
void BM_New_FixedDecimals1AsText(benchmark::State& state) {
  const NumberField field = NumberField::Fixed(1);
  Run(state, Distances(), [&](long double value) {
    char text[NumberField::kLongestText];
    Text kept(text, field.WriteUnpadded(value, text));
    benchmark::DoNotOptimize(kept);
  });
}
BENCHMARK(BM_New_FixedDecimals1AsText);

void BM_Old_FixedDecimals4Magnitudes(benchmark::State& state) {
  Run(state, Magnitudes(), [](long double value) {
    Text text = PicturedFixedDecimals(value, 4);
    benchmark::DoNotOptimize(text);
  });
}
BENCHMARK(BM_Old_FixedDecimals4Magnitudes);

void BM_New_FixedDecimals4Magnitudes(benchmark::State& state) {
  const NumberField field = NumberField::Fixed(4);
  char text[NumberField::kLongestText];
  Run(state, Magnitudes(), [&](long double value) {
    benchmark::DoNotOptimize(field.WriteUnpadded(value, text));
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_New_FixedDecimals4Magnitudes);

void BM_Old_CourseDecimals(benchmark::State& state) {
  Run(state, Courses(), [](long double value) {
    Text text = PicturedCourseDecimals(value);
    benchmark::DoNotOptimize(text);
  });
}
BENCHMARK(BM_Old_CourseDecimals);

void BM_New_CourseDecimals(benchmark::State& state) {
  const NumberField field = NumberField::Fixed(1);
  char text[NumberField::kLongestText];
  Run(state, Courses(), [&](long double value) {
    benchmark::DoNotOptimize(
        field.WriteUnpadded(RoundCourseToTenth(value), text));
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_New_CourseDecimals);

// The digit step alone: the string of DecimalDigits against the integer.
void BM_Old_DecimalDigits(benchmark::State& state) {
  Run(state, Distances(), [](long double value) {
    DecimalDigitsResult digits = DecimalDigits(value);
    benchmark::DoNotOptimize(digits);
  });
}
BENCHMARK(BM_Old_DecimalDigits);

void BM_New_SixteenDigits(benchmark::State& state) {
  Run(state, Distances(), [](long double value) {
    DecimalSignificand digits = SixteenDigits(value);
    benchmark::DoNotOptimize(digits);
  });
}
BENCHMARK(BM_New_SixteenDigits);

}  // namespace
}  // namespace airdist
