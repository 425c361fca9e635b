// Formatting of numbers by a picture such as "#####,.#": the value is
// written as 16 significant decimal digits, which are then rounded half up
// to the picture's places. So 0.15 gives "0.2" whether it arrives as the
// nearest double or the nearest long double.
#ifndef AIRDIST_NUMBERS_PICTURE_H_
#define AIRDIST_NUMBERS_PICTURE_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "support/text.h"

namespace airdist {

// The longest picture kept; SetPicture keeps the first 255 characters of a
// longer one.
constexpr size_t kLongestPicture = 255;

struct DecimalDigitsResult {
  bool negative = false;  // never set for zero
  std::string digits;     // no leading zero; "0" for zero
  int exponent = 0;       // the power of ten of the last digit (q)
};

// The magnitude as D x 10^q with D of 16 digits (17 when rounding reaches
// the next power of ten); whole numbers below 10^16 (in practice up to
// 2^52 - 1) give their exact digits and q = 0. Zero and magnitudes too
// small to be normal give "0" and 0, as do infinities and NaNs, which have
// no digits. All arithmetic is in long double, rounded to nearest with
// ties to even, and raises no overflow, division-by-zero or invalid flag.
DecimalDigitsResult DecimalDigits(long double value);

// A picture is literal characters and number fields, a field being a run of
// "#", "," and "." holding at most one ".". Before the point each "#" and
// each "," is one integer position, and a "," groups the digits by threes;
// each "#" after the point is one decimal place.
class Picture {
 public:
  // Makes `picture` the active picture, read from its first character.
  void SetPicture(std::string_view picture);

  // The value formatted by the active picture's next field: the literals
  // before it, the field, and the literals after it up to the next field.
  // After the picture's last field reading starts again at its start.
  //
  // The field holds the digits rounded half up on the decimal digits to the
  // decimal places, commas between groups of three when they fit, "." and
  // the places (no "." when the field has none), right-aligned in the
  // field's width; "0" when there are no integer digits, "-" before the
  // digits of a negative value. When the integer digits do not fit, or the
  // value is not finite, the field becomes "%" and the value's NumberText
  // without its leading blank, wider than the field. A picture without a
  // field (or no picture at all) gives its literals and that "%" form.
  Text FormatNumber(long double value);

 private:
  Text active_;
  size_t position_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_PICTURE_H_
