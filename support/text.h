// Text helpers shared by the whole program. A text is a string of
// single-byte characters, 0 to 255 of them.
#ifndef AIRDIST_SUPPORT_TEXT_H_
#define AIRDIST_SUPPORT_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "support/error_position.h"

namespace airdist {

using Text = std::string;

// The code, 0 to 255, of the first character. An empty text raises
// run-time error 5 at `where`.
int FirstCode(std::string_view text, ErrorPosition where);

// The first `n` characters, or the whole text when it is shorter. A
// negative `n` raises run-time error 5 at `where`.
Text LeftPart(std::string_view text, int16_t n, ErrorPosition where);

int TextLength(std::string_view text);

// Same length and same bytes; no case folding, no trimming.
bool TextEquals(std::string_view a, std::string_view b);

// a to z become A to Z; every other byte stays as it is.
Text UpperCase(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_SUPPORT_TEXT_H_
