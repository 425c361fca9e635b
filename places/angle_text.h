// One angle of a position, or a course, as the command line reads it: a
// decimal number (decimal_text.h) or degrees, minutes and seconds, with
// one sign before it or one hemisphere letter before or after it, never
// both:
//
//   51.4775   -0.4614   +5   1e-05   1.5E+01   .5   51.4775N   W0.4614
//   51°28'39"N   51d28'39''   51°28′39″   51º28’39”   33°52′S   1.5d
//   51d28   51:28:39N   51:28.65   -4:30   30'   4d9"
//
// Degrees, minutes and seconds: each component a whole number followed by
// its mark (degrees d, D, ° or º; minutes ', ′, ’ or ´; seconds ", ″, ”
// or two minute marks), in that order, any left out but not all; only the
// last may have a fraction, and its mark may be left out when one comes
// before it (51d28 is 51d28'). Or two or three numbers parted by colons,
// only the last with a fraction. Minutes and seconds are below 60; no
// exponent there. The letters are N, S, E and W in either case; an 'e'
// or 'E' followed by digits is an exponent (1E5 is 100000, 1E is 1 east).
// No blanks inside, no sign inside, nothing else.
#ifndef AIRDIST_PLACES_ANGLE_TEXT_H_
#define AIRDIST_PLACES_ANGLE_TEXT_H_

#include <string>
#include <string_view>

namespace airdist {

// Which coordinate a hemisphere letter makes of an angle.
enum class AngleAxis { kNone, kLatitude, kLongitude };

struct AngleReading {
  // Signed degrees, S and W negative; infinite when the number is too
  // large for a double, 0 when too small.
  double degrees = 0;
  // From its letter, N or S a latitude, E or W a longitude; also when
  // the text is malformed but has a letter at an end.
  AngleAxis axis = AngleAxis::kNone;
  // Empty when read; else what is wrong, to follow the angle as written in
  // a message: "has a stray 'x'", "has a stray U+00A0", "has a blank
  // inside", "has a sign inside", "has both a sign and a hemisphere
  // letter", "has two hemisphere letters", "is not a number", "has 60
  // minutes; minutes and seconds are below 60", "is not a number or
  // degrees, minutes and seconds".
  std::string fault;
};

// Reads `text`, as it is (the caller trims it), as one angle.
// Degrees, minutes and seconds read to the bits GeographicLib's
// DMS::Decode gives them (its tests and a fuzzer hold the two side by
// side), without its streams; a decimal number is the nearest double. It may
// raise floating-point status flags: a caller whose flags matter holds a
// FloatShield around it (one for both angles of a position, where a shield per
// angle cost a batch of them a fifth of its time).
AngleReading ReadAngle(std::string_view text);

// `text` as a message shows a value in it, without quotes: escaped as
// QuotedForMessage escapes, cut as it cuts.
std::string AngleForMessage(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_PLACES_ANGLE_TEXT_H_
