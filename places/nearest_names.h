// Names close to one that matched nothing, for a "did you mean" hint.
//
// The distance of a typed text to a name is the optimal string alignment
// distance (insertions, deletions, substitutions and swaps of neighbours
// each count one) to the whole name or to the name's first as many
// characters as were typed, whichever is less, since a beginning is
// enough to name a city. The nearest rows are those at the least distance,
// if it is at most (length + 1) / 4: one slip in 3 to 6 characters, two in
// 7 to 10, and so on; nothing for one or two characters.
#ifndef AIRDIST_PLACES_NEAREST_NAMES_H_
#define AIRDIST_PLACES_NEAREST_NAMES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cities/city_table.h"

namespace airdist {

// Optimal string alignment distance between `a` and `b`.
size_t AlignmentDistance(std::string_view a, std::string_view b);

// The rows of the filled `table` nearest to `upper_text` (upper case), in
// table order; empty when none is near enough.
std::vector<int16_t> NearestNames(const CityTable& table,
                                  std::string_view upper_text);

}  // namespace airdist

#endif  // AIRDIST_PLACES_NEAREST_NAMES_H_
