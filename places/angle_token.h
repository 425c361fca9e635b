// The tokens of an angle (angle_text.h), one at a time from a table of
// the characters and marks an angle may hold: anything else is a stray.
#ifndef AIRDIST_PLACES_ANGLE_TOKEN_H_
#define AIRDIST_PLACES_ANGLE_TOKEN_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace airdist {

enum class AngleTokenKind : uint8_t {
  kStray,   // a byte or a UTF-8 character of no other kind
  kNumber,  // a decimal number, its exponent too (decimal_text.h)
  kPoint,   // a point with no digit beside it
  kSign,    // + or -
  kLetter,  // N, S, E or W, either case (an exponent's e is a number's)
  kDegree,  // d, D, U+00B0 degree sign, U+00BA masculine ordinal
  kMinute,  // ', U+2032 prime, U+2019 right single quote, U+00B4 acute
  kSecond,  // ", U+2033 double prime, U+201D right double quote
  kColon,
  kBlank,  // an ASCII blank or tab
};

struct AngleToken {
  AngleTokenKind kind;
  std::string_view text;  // within the text it was taken from
};

// The token at the start of `text`, which is not empty. A stray is one
// valid UTF-8 character, or one byte that begins none.
AngleToken NextAngleToken(std::string_view text);

// A stray as a message names it: a valid UTF-8 character beyond ASCII by
// its code point, "U+00A0" (a no-break space shows as nothing), anything
// else quoted and escaped, "'x'", "'\xFF'".
std::string StrayForMessage(std::string_view stray);

}  // namespace airdist

#endif  // AIRDIST_PLACES_ANGLE_TOKEN_H_
