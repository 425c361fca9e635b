// The values of the command line's options, each read whole: true and the
// value set when `text` is one, else false and the value untouched.
#ifndef AIRDIST_CLI_OPTION_VALUES_H_
#define AIRDIST_CLI_OPTION_VALUES_H_

#include <string_view>

#include "distance/model.h"

namespace airdist {

// "sphere" or "wgs84", exactly.
bool ParseModel(std::string_view name, Model* model);

// "great-circle" or "rhumb", exactly.
bool ParseLine(std::string_view name, LineKind* line);

// A whole number from `least` to `most` in decimal digits only, leading
// zeros allowed (as printf's %03d writes them): no sign, no blank.
bool ParseWhole(std::string_view text, int least, int most, int* number);

// A distance in kilometres from `least` up, as a plain decimal number:
// digits with at most one '.', no sign, no exponent.
bool ParseStep(std::string_view text, double least, double* kilometers);

}  // namespace airdist

#endif  // AIRDIST_CLI_OPTION_VALUES_H_
