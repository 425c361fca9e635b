// The one conversion of a number text into a value, for typed numbers and
// for the stored coordinate texts.
#ifndef AIRDIST_CONSOLE_PARSE_NUMBER_H_
#define AIRDIST_CONSOLE_PARSE_NUMBER_H_

#include <cstddef>

namespace airdist {

struct ParsedNumber {
  long double value = 0;  // 0 when notANumber
  size_t end = 0;         // just after the last character of the number
  bool notANumber = true;
};

// Converts the number that begins at chars[0]: a based integer (&H1F, &O17,
// &B101, &17) or a decimal (sign, at most 18 mantissa digits, optional
// exponent with E or D), rounded once to extended precision.
ParsedNumber ParseNumber(const char* chars, size_t count);

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_PARSE_NUMBER_H_
