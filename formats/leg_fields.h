// What the csv and json formats share for their lists of a leg's fields:
// when a field is there, and a walk over a list unrolled at compile time.
#ifndef AIRDIST_FORMATS_LEG_FIELDS_H_
#define AIRDIST_FORMATS_LEG_FIELDS_H_

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace airdist {

// When a field is there: always, in a batch, with points, when the
// units chosen (LegLayout::units) are two or three (the distances are
// three fields, the first, second and third unit chosen), or when the
// line is named (Track).
enum class Shown {
  kAlways,
  kInBatch,
  kWithPoints,
  kTwoUnits,
  kThreeUnits,
  kWithTrack
};

constexpr bool IsShown(Shown shown, bool lines, bool points, size_t units,
                       bool track) {
  switch (shown) {
    case Shown::kAlways:
      return true;
    case Shown::kInBatch:
      return lines;
    case Shown::kWithPoints:
      return points;
    case Shown::kTwoUnits:
      return units >= 2;
    case Shown::kThreeUnits:
      return units >= 3;
    case Shown::kWithTrack:
      return track;
  }
  return false;
}

// The figure of a leg's distance in kDistanceUnits' place `index`.
template <typename Figures>
constexpr long double UnitFigure(const Figures& f, size_t index) {
  return index == 0   ? f.statute_miles
         : index == 1 ? f.nautical_miles
                      : f.kilometers;
}

// By kDistanceUnits' place: the names of the distances' fields.
inline constexpr std::string_view kUnitFieldNames[] = {
    "statute_miles", "nautical_miles", "kilometers"};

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
