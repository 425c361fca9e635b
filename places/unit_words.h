// The words of the distance units, as every option that takes a distance
// or a unit reads them (--units, --direct's DISTANCE, --step), and the
// choice of units a format writes.
#ifndef AIRDIST_PLACES_UNIT_WORDS_H_
#define AIRDIST_PLACES_UNIT_WORDS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "distance/direct.h"
#include "support/status.h"

namespace airdist {

// The unit `word` names: km, mi or nmi, in any case, nothing around it;
// nullopt for any other text.
std::optional<LengthUnit> UnitOfWord(std::string_view word);

// The word of `unit` as --units takes it: "km", "mi" or "nmi".
std::string_view UnitWord(LengthUnit unit);

struct UnitsReading;

// The units a distance is written in: one to three, each at most once, in
// the order they are written. The default is all three in the dialogue's
// order, so that every output is as it is without --units.
class UnitChoice {
 public:
  UnitChoice() = default;

  size_t size() const { return size_; }
  LengthUnit operator[](size_t i) const { return units_[i]; }
  // The place in kDistanceUnits of the i-th unit written.
  size_t Index(size_t i) const { return UnitIndex(units_[i]); }
  bool IsDefault() const;
  // The place in kDistanceUnits of the unit of distances along a leg (its
  // points'): kilometres when they are chosen, as without --units, else
  // the first unit chosen.
  size_t AlongIndex() const;

  // Adds `unit` at the end; false, and nothing added, when it is there.
  bool Add(LengthUnit unit);

 private:
  std::array<LengthUnit, 3> units_ = {LengthUnit::kStatuteMiles,
                                      LengthUnit::kNauticalMiles,
                                      LengthUnit::kKilometers};
  size_t size_ = 3;

  friend UnitsReading ReadUnits(std::string_view text);
};

struct UnitsReading {
  UnitChoice units;
  // Ok when read; else Failed, and why not, as it follows "--units ":
  // "takes km, mi or nmi, comma-separated, as km or mi,km, not 'feet'",
  // "names 'km' twice".
  Status status;
};

// One or more unit words (UnitOfWord) separated by commas, no blanks:
// "km", "mi,km", "NMI,mi,km".
UnitsReading ReadUnits(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_PLACES_UNIT_WORDS_H_
