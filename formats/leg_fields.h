// What the csv and json formats share for their lists of a leg's fields:
// when a field is there, and a walk over a list unrolled at compile time.
#ifndef AIRDIST_FORMATS_LEG_FIELDS_H_
#define AIRDIST_FORMATS_LEG_FIELDS_H_

#include <cstddef>
#include <type_traits>
#include <utility>

namespace airdist {

// When a field is there: always, in a batch, with points, or when the
// line is named (Track).
enum class Shown { kAlways, kInBatch, kWithPoints, kWithTrack };

constexpr bool IsShown(Shown shown, bool lines, bool points,
                       bool track = false) {
  switch (shown) {
    case Shown::kAlways:
      return true;
    case Shown::kInBatch:
      return lines;
    case Shown::kWithPoints:
      return points;
    case Shown::kWithTrack:
      return track;
  }
  return false;
}

// one(std::integral_constant<size_t, i>{}) for i from 0 to kCount - 1, in
// order: each index a constant, so that a row written field by field from
// a list costs no more than written out by hand.
template <size_t kCount, typename One>
[[gnu::always_inline]] inline void ForEachIndex(One one) {
  [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
    (one(std::integral_constant<size_t, kIndex>{}), ...);
  }
  (std::make_index_sequence<kCount>{});
}

}  // namespace airdist

#endif  // AIRDIST_FORMATS_LEG_FIELDS_H_
