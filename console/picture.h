// Formatting of numbers by a picture such as "#####,.#": the value is
// written as 16 significant decimal digits, which are then rounded half up
// to the picture's places.
#ifndef AIRDIST_CONSOLE_PICTURE_H_
#define AIRDIST_CONSOLE_PICTURE_H_

#include <string>

#include "support/text.h"

namespace airdist {

struct DecimalDigitsResult {
  bool negative = false;
  std::string digits;  // no leading zero; "0" for zero
  int exponent = 0;    // the power of ten of the last digit (q)
};

// The magnitude as D x 10^q with D of 16 digits (17 when rounding reaches
// the next power of ten); whole numbers below 10^16 exactly.
DecimalDigitsResult DecimalDigits(long double value);

class Picture {
 public:
  // Makes `picture` the active picture, read from its first character.
  void SetPicture(std::string_view picture);
  // The value formatted by the active picture's next field; "%" and the
  // number text when the integer part does not fit.
  Text FormatNumber(long double value);

 private:
  Text active_;
  size_t position_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_PICTURE_H_
