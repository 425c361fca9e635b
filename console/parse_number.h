// The one conversion of a number text into a value, for typed numbers and
// for the stored coordinate texts.
#ifndef AIRDIST_CONSOLE_PARSE_NUMBER_H_
#define AIRDIST_CONSOLE_PARSE_NUMBER_H_

#include <cstddef>

namespace airdist {

struct ParsedNumber {
  long double value = 0;  // 0 when notANumber
  size_t end = 0;         // just after the last character of the number;
                          // 0 when notANumber
  bool notANumber = true;
};

// Converts the number that begins at chars[0]; leading blanks are the
// caller's to skip. Whatever follows the number is not looked at.
//
// Based integer, first character "&": then H (base 16), O or Q (8), B (2)
// in either case; any other character means base 8 and is the first digit.
// At least one digit of the base; the digits go into an unsigned 16-bit
// number (past 65535: not a number), whose bits are then read as a signed
// 16-bit integer: &HFFFF is -1. No sign, point or exponent.
//
// Decimal otherwise: an optional sign, then at most 18 mantissa digits in
// all (leading zeros count) around an optional point, at least one of them;
// then optionally E or D in either case, an optional sign and at least one
// digit. An exponent letter without its digit makes the whole text not a
// number ("5E" gives 0, not 5), as do exponent digits above 324 and, when
// an exponent is written, an effective exponent (exponent minus digits after
// the point) outside -306 to 306. The value is the mantissa as a whole
// number times or divided by a power of ten: a single rounding to extended
// precision, to nearest. Type suffixes such as "!" or "%" just end the
// number.
ParsedNumber ParseNumber(const char* chars, size_t count);

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_PARSE_NUMBER_H_
