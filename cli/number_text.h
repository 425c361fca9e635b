// Number texts as the command line's formats write them: distances from the
// same picture formatting as the dialogue's (so the same rounding), with
// no grouping and no padding; coordinates as the shortest text that reads
// back as the stored single.
#ifndef AIRDIST_CLI_NUMBER_TEXT_H_
#define AIRDIST_CLI_NUMBER_TEXT_H_

#include <cstddef>
#include <cstdint>

#include "numbers/number_writer.h"
#include "distance/course.h"
#include "support/text.h"

namespace airdist {

// `value` rounded half up on its 16 significant digits to `places` (0 to
// 9) decimals, as the dialogue's picture rounds: "3461.4", "0.0"; with
// none, no point: "3461". Beyond
// 15 integer digits the picture's overflow form, "%" and the number.
Text FixedDecimals(long double value, int places);

// The shortest plain decimal that reads back as `degrees`: "51.5",
// "-0.14", "0" (also for -0), "153".
Text ShortestDegrees(float degrees);

// The shortest plain decimal that reads back as `value`, for every double
// (never an exponent, so up to some 330 characters): "69.113"; 1e300 as
// "1" and 300 zeros.
Text ShortestDecimal(double value);

// A course with `places` decimals (0 to 9), "0.0" to "359.9" with one:
// what would round to 360.0 (360.000) is 0.0 (0.000).
Text CourseDecimals(long double course, int places = 1);

// The most decimals of the two above and of --decimals.
inline constexpr int kMostDecimals = 9;

// The most characters the writers below put into their buffer.
inline constexpr size_t kLongestNumberText = NumberField::kLongestText;

// The texts of FixedDecimals and CourseDecimals, written into `out` (room
// for kLongestNumberText) by NumberField, without a heap string: the end
// of what was written is returned. FixedDecimals and CourseDecimals stay
// as the oracle these are tested against. Inline: a long double crosses
// each call through memory.
inline char* WriteFixedDecimals(long double value, int places, char* out) {
  return (places == 0 ? NumberField::Whole() : NumberField::Fixed(places))
      .WriteUnpadded(value, out);
}

// WriteCourseDecimals by RoundCourse and WriteFixedDecimals, where the
// double of the course does not decide the text.
char* WriteCourseDecimalsExtended(long double course, int places, char* out);

// RoundCourse(course, places) is n / 10^places for n = rintl(course x
// 10^places), and its text at the places is n's digits. The double of the
// course, scaled, lies within 2^-51 of the extended product (relative); where
// no half lies within 2^-49 of it, it rounds to that very n.
inline char* WriteCourseDecimals(long double course, int places, char* out) {
  if (course >= 0 && course < 360) {
    const double scaled =
        static_cast<double>(course) * kCoursePlaceScales[places];
    const double margin = scaled * 0x1p-49;
    // Positive and below 2^52: the conversion truncates, as floor would.
    const auto low = static_cast<uint64_t>(scaled - margin + 0.5);
    if (low == static_cast<uint64_t>(scaled + margin + 0.5)) {
      // What would print as 360 is 0, as RoundCourse has it.
      const uint64_t n = low >= kFullCircleUnits[places] ? 0 : low;
      return (places == 0 ? NumberField::Whole() : NumberField::Fixed(places))
          .WriteScaled(n, out);
    }
  }
  return WriteCourseDecimalsExtended(course, places, out);
}

inline char* WriteCourseDecimals(long double course, char* out) {
  return WriteCourseDecimals(course, 1, out);
}

// The decimal text of `value` ("167", "-3"), as std::to_string writes it.
char* WriteWholeNumber(int value, char* out);

}  // namespace airdist

#endif  // AIRDIST_CLI_NUMBER_TEXT_H_
