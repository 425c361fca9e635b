// Test support: FixedDecimals and CourseDecimals by the dialogue's picture
// itself, the reference the command line's number writers are held to.
#ifndef AIRDIST_TESTING_FORMATS_PICTURED_DECIMALS_H_
#define AIRDIST_TESTING_FORMATS_PICTURED_DECIMALS_H_

#include <cstddef>
#include <string>

#include "formats/printed_leg.h"
#include "numbers/picture.h"
#include "support/text.h"

namespace airdist {

// 15 integer positions, no grouping, and `places` decimals; with none, no
// point ("3461", not "3461.").
inline Text PicturedFixedDecimals(long double value, int places) {
  Picture picture;
  picture.SetPicture(
      std::string(15, '#') +
      (places == 0 ? "" : "." + std::string(static_cast<size_t>(places), '#')));
  Text text = picture.FormatNumber(value);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

inline Text PicturedCourseDecimals(long double course, int places = 1) {
  return PicturedFixedDecimals(RoundCourse(course, places), places);
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_FORMATS_PICTURED_DECIMALS_H_
