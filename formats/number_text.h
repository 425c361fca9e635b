// Number texts as the command line's formats write them: distances from the
// same picture formatting as the dialogue's (so the same rounding), with
// no grouping and no padding; coordinates as the shortest text that reads
// back as the stored single.
#ifndef AIRDIST_FORMATS_NUMBER_TEXT_H_
#define AIRDIST_FORMATS_NUMBER_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <optional>

#include "formats/printed_leg.h"
#include "numbers/number_writer.h"
#include "numbers/shortest_text.h"
#include "support/rounding_margin.h"
#include "support/text.h"

namespace airdist {

// `value` rounded half up on its 16 significant digits to `places` (0 to
// 9) decimals, as the dialogue's picture rounds: "3461.4", "0.0"; with
// none, no point: "3461". Beyond
// 15 integer digits the picture's overflow form, "%" and the number.
// WriteFixedDecimals' text, as a string.
Text FixedDecimals(long double value, int places);

// A course with `places` decimals (0 to 9), "0.0" to "359.9" with one:
// what would round to 360.0 (360.000) is 0.0 (0.000). WriteCourseDecimals'
// text, as a string.
Text CourseDecimals(long double course, int places = 1);

// The most decimals of the two above and of --decimals.
inline constexpr int kMostDecimals = 9;

// The most characters the writers below put into their buffer.
inline constexpr size_t kLongestNumberText = NumberField::kLongestText;

// The texts of FixedDecimals and CourseDecimals, written into `out` (room
// for kLongestNumberText) by NumberField, without a heap string: the end
// of what was written is returned. Their tests hold them to the picture's
// own texts (testing/formats/pictured_decimals.h). Inline: a long double
// crosses each call through memory.
inline char* WriteFixedDecimals(long double value, int places, char* out) {
  return (places == 0 ? NumberField::Whole() : NumberField::Fixed(places))
      .WriteUnpadded(value, out);
}

// WriteCourseDecimals by RoundCourse and WriteFixedDecimals: the
// reference its fast path is held to, and where that does not decide.
char* WriteCourseDecimalsReference(long double course, int places, char* out);

// CourseUnitsInDouble's margin (support/rounding_margin.h), relative to the
// scaled double, for RoundCourse's n = rintl(course x 10^places). The
// budget: the course's double and its product with the place scale each
// add 2^-53, the extended product 2^-64 (E just over 2^-52); the ends'
// rounding adds 2^-53, HalfUp's 2^-52: 2.5 x 2^-52 in all, under 2^-50.
inline constexpr double kCourseUnitsMargin = 0x1p-50;

// RoundCourse(course, places) x 10^places, 0 to 9 places, where the
// double of the course, scaled, decides it by `margin`: what would print
// as 360 is 0. None outside 0 to 360 or where it does not decide.
inline std::optional<uint64_t> CourseUnitsInDouble(
    long double course, int places, double margin = kCourseUnitsMargin) {
  if (!(course >= 0 && course < 360)) return std::nullopt;
  const double scaled =
      static_cast<double>(course) * kCoursePlaceScales[places];
  uint64_t n;
  if (!RoundedAlike(scaled, scaled * margin, HalfUp, n)) return std::nullopt;
  return n >= kFullCircleUnits[places] ? 0 : n;
}

// The text of a course with `places` decimals, from CourseUnitsInDouble
// where it decides.
inline char* WriteCourseDecimals(long double course, int places, char* out) {
  if (const std::optional<uint64_t> n =
          CourseUnitsInDouble(course, places, kCourseUnitsMargin)) {
    return (places == 0 ? NumberField::Whole() : NumberField::Fixed(places))
        .WriteScaled(*n, out);
  }
  return WriteCourseDecimalsReference(course, places, out);
}

inline char* WriteCourseDecimals(long double course, char* out) {
  return WriteCourseDecimals(course, 1, out);
}

// The decimal text of `value` ("167", "-3"), as std::to_string writes it.
char* WriteWholeNumber(int value, char* out);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_NUMBER_TEXT_H_
