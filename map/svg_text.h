// Numbers and texts as the svg format writes them into its picture.
#ifndef AIRDIST_MAP_SVG_TEXT_H_
#define AIRDIST_MAP_SVG_TEXT_H_

#include <string_view>

#include "support/text.h"

namespace airdist {

// Appends `value` with `places` decimals, "-0.1278"; what prints as zero
// has no sign ("0.0000" for -0.00001 and for -0).
void AppendNumber(Text& out, double value, int places);
// Appends the whole number `value`: "-12".
void AppendNumber(Text& out, long value);

// `text` fit for an attribute or an element's text: &, <, > and " as
// their entities, every other byte as it is.
Text XmlEscaped(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_TEXT_H_
