#include "formats/decided_leg.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "formats/printed_leg.h"
#include "numbers/number_writer.h"

namespace airdist {
namespace {

// The field each figure is printed by, as WriteFixedDecimals chooses it.
NumberField FieldOf(int places) {
  return places == 0 ? NumberField::Whole() : NumberField::Fixed(places);
}

}  // namespace

std::optional<DecidedLeg> DecideSphereLeg(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const AngleConstants& angles,
                                          int places) {
  const std::optional<SphereLegUnits> units =
      SphereLegUnitsInDouble(origin, destination, angles, places);
  if (!units) return std::nullopt;
  DecidedLeg leg;
  // The very values the writers print, each decided as their fast path
  // decides it: where it does, the text is WriteScaled of that whole.
  const auto arc = static_cast<long double>(units->arc_degrees);
  const std::optional<uint64_t> arc_units =
      NumberField::Fixed(4).NearWholeInDouble(arc);
  if (!arc_units) return std::nullopt;
  leg.arc_units = *arc_units;
  const NumberField field = FieldOf(places);
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    const std::optional<uint64_t> distance = field.NearWholeInDouble(
        DistanceInUnit(kDistanceUnits[i], units->arc_degrees));
    if (!distance) return std::nullopt;
    leg.distance_units[i] = *distance;
  }
  // CourseOfUnits(n, places) prints as n's digits: its double, scaled,
  // lies within 2^-52 of n, far inside CourseUnitsInDouble's margin.
  leg.initial_course_units = units->courses.initial_course;
  leg.final_course_units = units->courses.final_course;
  return leg;
}

char* WriteUnits(uint64_t units, int places, char* out) {
  static constexpr uint64_t kPowers[] = {1u,
                                         10u,
                                         100u,
                                         1000u,
                                         10000u,
                                         100000u,
                                         1000000u,
                                         10000000u,
                                         100000000u,
                                         1000000000u,
                                         10000000000u,
                                         100000000000u,
                                         1000000000000u,
                                         10000000000000u,
                                         100000000000000u,
                                         1000000000000000u,
                                         10000000000000000u,
                                         100000000000000000u,
                                         1000000000000000000u,
                                         10000000000000000000u};
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233"
      "34353637383940414243444546474849505152535455565758596061626364656667"
      "6869707172737475767778798081828384858687888990919293949596979899";
  // The count of digits from the count of bits (1233 / 4096 is just
  // above log10 2), then one fewer where the power is not reached; one
  // digit before the point at least.
  const auto bits = static_cast<size_t>(std::bit_width(units | 1));
  size_t digits = (bits * 1233 >> 12) + 1;
  if (digits < std::size(kPowers) && units < kPowers[digits - 1]) --digits;
  digits = std::max(digits, static_cast<size_t>(places) + 1);
  const auto point = static_cast<size_t>(places);
  char* const end = out + digits + (point > 0 ? 1 : 0);
  // The digits from the last, two at a time, the point jumped over.
  char* p = end;
  size_t left = digits;  // digits still to write
  while (left >= 2) {
    const size_t pair = static_cast<size_t>(units % 100) * 2;
    units /= 100;
    // The point may fall between the two.
    const size_t after = digits - left;  // digits already written
    if (point > 0 && after + 1 == point) {
      *--p = kPairs[pair + 1];
      *--p = '.';
      *--p = kPairs[pair];
    } else {
      *--p = kPairs[pair + 1];
      *--p = kPairs[pair];
      if (point > 0 && after + 2 == point) *--p = '.';
    }
    left -= 2;
  }
  if (left == 1) *--p = static_cast<char>('0' + units);
  return end;
}

}  // namespace airdist
