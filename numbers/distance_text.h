// The text of a distance as every report prints it: the dialogue's and the
// command line's text format alike.
#ifndef AIRDIST_NUMBERS_DISTANCE_TEXT_H_
#define AIRDIST_NUMBERS_DISTANCE_TEXT_H_

#include "support/text.h"

namespace airdist {

// The picture of a distance, shared by every text that prints one (the
// dialogue's report and the command line's text format).
inline constexpr char kDistancePicture[] = "#####,.#";

// A distance by kDistancePicture: eight characters, grouping commas; the
// text Picture::FormatNumber gives for it.
Text FormatDistance(long double distance);

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_DISTANCE_TEXT_H_
