#include "formats/decided_leg.h"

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
  // One digit before the point at least, then the places.
  auto digits = static_cast<size_t>(places) + 1;
  while (digits < std::size(kPowers) && units >= kPowers[digits]) ++digits;
  char* const end = out + digits + (places > 0 ? 1 : 0);
  char* p = end;
  for (int i = 0; i < places; ++i) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (places > 0) *--p = '.';
  while (p > out) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  return end;
}

}  // namespace airdist
