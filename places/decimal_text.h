// A decimal number as the command line reads one in a position, a course
// or a distance: digits with at most one point, at least one digit, and
// an optional exponent, "51.5", "5.", ".5", "1e-05", "1.5E+01". No sign
// (the callers read it), no "inf" or "nan", no hexadecimal, no blanks.
#ifndef AIRDIST_PLACES_DECIMAL_TEXT_H_
#define AIRDIST_PLACES_DECIMAL_TEXT_H_

#include <cstddef>
#include <string_view>

namespace airdist {

// The length of the longest beginning of `text` that is a decimal number,
// 0 for none. An 'e' or 'E' belongs to it only when digits follow it, with
// or without one sign between: in "5e" and "5e+" the number is "5".
size_t DecimalNumberLength(std::string_view text);

// The value of a decimal number (all of `text`; see DecimalNumberLength),
// correctly rounded, as strtod would read it: too small for the type, 0;
// too large, infinity. Independent of the locale. It may raise
// floating-point status flags (inexact, at least): a caller whose flags
// matter holds a FloatShield around it, once for all it reads.
double DecimalValue(std::string_view text);
long double LongDecimalValue(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_PLACES_DECIMAL_TEXT_H_
