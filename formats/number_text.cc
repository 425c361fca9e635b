#include "formats/number_text.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/printed_leg.h"
#include "numbers/picture.h"

namespace airdist {
namespace {

constexpr size_t kIntegerPositions = 15;
constexpr int kMostPlaces = kMostDecimals;

// The picture of 15 integer positions, no grouping, and `places`
// decimals; made once for each count of places.
const std::string& PictureFor(int places) {
  static const auto* const kPictures = [] {
    auto* pictures = new std::array<std::string, kMostPlaces + 1>;
    for (size_t i = 0; i < pictures->size(); ++i) {
      // No decimals, no point: "3461", not "3461.".
      (*pictures)[i] = std::string(kIntegerPositions, '#') +
                       (i == 0 ? "" : "." + std::string(i, '#'));
    }
    return pictures;
  }();
  return (*kPictures)[static_cast<size_t>(places)];
}

}  // namespace

Text FixedDecimals(long double value, int places) {
  Picture picture;
  picture.SetPicture(PictureFor(places));
  Text text = picture.FormatNumber(value);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

char* WriteCourseDecimalsReference(long double course, int places, char* out) {
  return WriteFixedDecimals(RoundCourse(course, places), places, out);
}

char* WriteWholeNumber(int value, char* out) {
  return std::to_chars(out, out + 12, value).ptr;
}

Text CourseDecimals(long double course, int places) {
  return FixedDecimals(RoundCourse(course, places), places);
}

}  // namespace airdist
