#include "formats/decided_leg.h"

#include "formats/printed_leg.h"
#include "numbers/number_writer.h"

namespace airdist {
namespace {

// The field each figure is printed by, as WriteFixedDecimals chooses it.
NumberField FieldOf(int places) {
  return places == 0 ? NumberField::Whole() : NumberField::Fixed(places);
}

// The printed figures of what the double paths decided.
std::optional<DecidedLeg> Decided(const SphereLegUnits* units, int places) {
  if (units == nullptr) return std::nullopt;
  DecidedLeg leg;
  // The very values the writers print, each decided as their fast path
  // decides it (where it does, the text is WriteScaled of that whole), but
  // from the double of the value: the arc's single is one exactly, and the
  // double product of a factor and the arc lies within 2^-53 of the exact
  // product, as the double of DistanceInUnit's extended product does
  // (within 2^-53 and a few 2^-64), the budget kNearWholeMargin counts.
  const auto arc = static_cast<double>(units->arc_degrees);
  const std::optional<uint64_t> arc_units =
      NumberField::Fixed(4).NearWholeOfDouble(arc);
  if (!arc_units) return std::nullopt;
  leg.arc_units = *arc_units;
  const NumberField field = FieldOf(places);
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    const std::optional<uint64_t> distance =
        field.NearWholeOfDouble(kDistanceUnits[i].per_degree * arc);
    if (!distance) return std::nullopt;
    leg.distance_units[i] = *distance;
  }
  // CourseOfUnits(n, places) prints as n's digits: its double, scaled,
  // lies within 2^-52 of n, far inside CourseUnitsInDouble's margin.
  leg.initial_course_units = units->courses.initial_course;
  leg.final_course_units = units->courses.final_course;
  return leg;
}

}  // namespace

std::optional<DecidedLeg> DecideSphereLeg(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const AngleConstants& angles,
                                          int places) {
  const std::optional<SphereLegUnits> units =
      SphereLegUnitsInDouble(origin, destination, angles, places);
  return Decided(units ? &*units : nullptr, places);
}

std::optional<DecidedLeg> DecideSphereLeg(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const NearCity& near_origin,
                                          const NearCity& near_destination,
                                          const AngleConstants& angles,
                                          int places) {
  const std::optional<SphereLegUnits> units = SphereLegUnitsInDouble(
      origin, destination, near_origin, near_destination, angles, places);
  return Decided(units ? &*units : nullptr, places);
}

std::optional<DecidedLeg> DecideSphereLeg(const SphereLegUnits& units,
                                          int places) {
  return Decided(&units, places);
}

char* WriteUnits(uint64_t units, int places, char* out) {
  switch (places) {
    case 0:
      return WriteUnitsAt<0>(units, out);
    case 1:
      return WriteUnitsAt<1>(units, out);
    case 2:
      return WriteUnitsAt<2>(units, out);
    case 3:
      return WriteUnitsAt<3>(units, out);
    case 4:
      return WriteUnitsAt<4>(units, out);
    case 5:
      return WriteUnitsAt<5>(units, out);
    case 6:
      return WriteUnitsAt<6>(units, out);
    case 7:
      return WriteUnitsAt<7>(units, out);
    case 8:
      return WriteUnitsAt<8>(units, out);
    default:
      return WriteUnitsAt<9>(units, out);
  }
}

}  // namespace airdist
