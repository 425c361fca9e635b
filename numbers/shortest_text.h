// The shortest plain decimals of stored numbers: the texts that name a
// position and print a figure exactly as stored.
#ifndef AIRDIST_NUMBERS_SHORTEST_TEXT_H_
#define AIRDIST_NUMBERS_SHORTEST_TEXT_H_

#include "support/text.h"

namespace airdist {

// The shortest plain decimal that reads back as `degrees`: "51.5",
// "-0.14", "0" (also for -0), "153".
Text ShortestDegrees(float degrees);

// Room for any single's ShortestDegrees: its largest, 39 digits and a
// sign; its least, "-0." and 45 digits.
inline constexpr int kShortestDegreesRoom = 64;

// ShortestDegrees(degrees) written at `at`, which has room for
// kShortestDegreesRoom characters, with no string made; one past its end.
char* WriteShortestDegrees(float degrees, char* at);

// The shortest plain decimal that reads back as `value`, for every double
// (never an exponent, so up to some 330 characters): "69.113"; 1e300 as
// "1" and 300 zeros.
Text ShortestDecimal(double value);

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_SHORTEST_TEXT_H_
