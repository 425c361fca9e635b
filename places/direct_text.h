// The COURSE and the DISTANCE of the direct problem as the command line
// takes them.
#ifndef AIRDIST_PLACES_DIRECT_TEXT_H_
#define AIRDIST_PLACES_DIRECT_TEXT_H_

#include <string>
#include <string_view>

#include "distance/direct.h"
#include "support/status.h"

namespace airdist {

struct CourseReading {
  long double course = 0;  // degrees true, 0 <= course < 360
  // Ok when read; else Failed, and why not, as a message follows the
  // caller's naming of the field: "'east' is not a course: give degrees
  // true, as 90 or 45:30".
  Status status;
};

// A course in degrees true, blanks and tabs around it ignored: one angle
// as ReadAngle reads it ("90", "-90", "9e1", "45:30", "45d30'", "90W"),
// without N or S, any finite value, taken modulo 360 ("360" and "-0" are
// 0, "-90" and "90W" are 270).
CourseReading ReadCourse(std::string_view text);

struct LengthReading {
  Length length;  // its number not negative
  // Ok when read; else Failed, and why not: "'10 miles' is not a
  // distance: give a number and km, mi or nmi, as 100, 100km, 62.1mi or
  // 54nmi".
  Status status;
};

// The longest distance ReadLength takes in `unit`: 99,999 km, 62,136 mi,
// 53,995 nmi, some two and a half times round the earth.
double LongestDistance(LengthUnit unit);

// A distance, blanks and tabs around it ignored: a decimal number
// (decimal_text.h: "100", "62.1", ".5", "1e3", "1.5E+04"; no sign) and,
// after it with or without blanks between, a unit km, mi or nmi in any
// case; kilometres when there is none. A number too large for a long
// double is refused; one too small for it is 0; one longer than
// LongestDistance is refused ("'100000' is too long a distance: give at
// most 99999 km, 62136 mi or 53995 nmi"). The length keeps its unit (see
// Length): each model converts it with its own factors.
LengthReading ReadLength(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_PLACES_DIRECT_TEXT_H_
