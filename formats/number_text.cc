#include "formats/number_text.h"

#include <charconv>

#include "formats/printed_leg.h"

namespace airdist {

Text FixedDecimals(long double value, int places) {
  char text[kLongestNumberText];
  return Text(text, WriteFixedDecimals(value, places, text));
}

char* WriteCourseDecimalsReference(long double course, int places, char* out) {
  return WriteFixedDecimals(RoundCourse(course, places), places, out);
}

char* WriteWholeNumber(int value, char* out) {
  return std::to_chars(out, out + 12, value).ptr;
}

Text CourseDecimals(long double course, int places) {
  char text[kLongestNumberText];
  return Text(text, WriteCourseDecimals(course, places, text));
}

}  // namespace airdist
