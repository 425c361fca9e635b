// A JSON value's text as the json and geojson formats write it: compact,
// as nlohmann's dump() lays it out (UTF-8 kept as it is, an invalid byte
// replaced by U+FFFD), but each double written as the shortest decimal
// that reads back as it. nlohmann's own writer (Grisu2) now and then takes
// more digits ("6.3133609999999996" for 6.313361).
#ifndef AIRDIST_FORMATS_JSON_TEXT_H_
#define AIRDIST_FORMATS_JSON_TEXT_H_

#include <cstddef>
#include <nlohmann/json_fwd.hpp>

#include "support/text.h"

namespace airdist {

// The most characters WriteJsonDouble writes: a sign, 17 digits, a point,
// "e-324" and room to spare.
inline constexpr size_t kLongestJsonDouble = 32;

// `value` as a JSON number, laid out as Python's repr() writes a float:
// the shortest digits that read back as `value`; plain decimals from
// 10^-4 up to below 10^16, with ".0" when whole ("339.0", "0.0001"), an
// exponent of at least two digits beyond ("1e-05", "-8.571388e-07",
// "1e+16"). Zero of either sign is "0.0", never "-0.0"; a value not
// finite, which JSON has no number for, is "null", as nlohmann writes it.
// Returns the end of what was written at `out` (room for
// kLongestJsonDouble).
char* WriteJsonDouble(double value, char* out);

// The text of `value`, as nlohmann's value.dump(-1, ' ', false,
// error_handler_t::replace) but for its doubles, which WriteJsonDouble
// writes.
Text JsonText(const nlohmann::ordered_json& value);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_JSON_TEXT_H_
