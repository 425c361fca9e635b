// The values of the command line's options, each read whole: true and the
// value set when `text` is one, else false and the value untouched.
#ifndef AIRDIST_CLI_OPTION_VALUES_H_
#define AIRDIST_CLI_OPTION_VALUES_H_

#include <cstdint>
#include <string_view>

#include "distance/direct.h"
#include "distance/model.h"
#include "places/near_places.h"

namespace airdist {

// "sphere" or "wgs84", exactly.
bool ParseModel(std::string_view name, Model* model);

// --kind's: "airports", "cities" or "all", exactly, as bits of NearKind.
bool ParseKinds(std::string_view name, uint8_t* kinds);
// "great-circle" or "rhumb", exactly.
bool ParseLine(std::string_view name, LineKind* line);

// A whole number from `least` to `most` in decimal digits only, leading
// zeros allowed (as printf's %03d writes them): no sign, no blank.
bool ParseWhole(std::string_view text, int least, int most, int* number);

// A distance in kilometres from `least` up, as a plain decimal number:
// digits with at most one '.', no sign, no exponent.
bool ParseStep(std::string_view text, double least, double* kilometers);

// ParseStep's number, then at once (no blank) a unit word (UnitOfWord:
// km, mi or nmi in any case) or none, for kilometres; at least the unit's
// own least of `least` (indexed by UnitIndex).
bool ParseStepLength(std::string_view text, const double (&least)[3],
                     Length* length);

}  // namespace airdist

#endif  // AIRDIST_CLI_OPTION_VALUES_H_
