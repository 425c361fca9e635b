// The members of the json format's object for a leg (json_format.h): their
// one list, in their order, when each is there, its key (a distance's by
// the unit chosen) and its value; a point's object.
#ifndef AIRDIST_FORMATS_JSON_MEMBERS_H_
#define AIRDIST_FORMATS_JSON_MEMBERS_H_

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "distance/path.h"
#include "formats/leg.h"
#include "formats/leg_fields.h"
#include "places/unit_words.h"

namespace airdist {

// The members of a leg's object, in their order.
enum class Member {
  kLine,
  kOrigin,
  kDestination,
  kArcDegrees,
  kFirstUnit,  // the distances, in the order of the units chosen
  kSecondUnit,
  kThirdUnit,
  kInitialCourse,
  kFinalCourse,
  kModel,
  kTrack,
  kPoints,
  kError,
};

struct MemberName {
  Member member;
  std::string_view key;
  Shown shown;
};

// The one list of a leg's members: its object (LegObject), its row written
// in place, its record with points and a bad line's record are all written
// from it, and a total takes the keys of its figures from it.
inline constexpr MemberName kLegMembers[] = {
    {Member::kLine, "line", Shown::kInBatch},
    {Member::kOrigin, "origin", Shown::kAlways},
    {Member::kDestination, "destination", Shown::kAlways},
    {Member::kArcDegrees, "arc_degrees", Shown::kAlways},
    // Keyed by the unit chosen; these are the default's keys.
    {Member::kFirstUnit, "statute_miles", Shown::kAlways},
    {Member::kSecondUnit, "nautical_miles", Shown::kTwoUnits},
    {Member::kThirdUnit, "kilometers", Shown::kThreeUnits},
    {Member::kInitialCourse, "initial_course", Shown::kAlways},
    {Member::kFinalCourse, "final_course", Shown::kAlways},
    {Member::kModel, "model", Shown::kAlways},
    {Member::kTrack, "track", Shown::kWithTrack},
    {Member::kPoints, "points", Shown::kWithPoints},
    {Member::kError, "error", Shown::kInBatch},
};

constexpr std::string_view KeyOf(Member member) {
  for (const MemberName& named : kLegMembers) {
    if (named.member == member) return named.key;
  }
  return {};
}

// The place among the units chosen of a distance's member; above 2 for
// another member.
constexpr size_t UnitOf(Member member) {
  return static_cast<size_t>(member) - static_cast<size_t>(Member::kFirstUnit);
}

// A member's key: a distance's by the unit chosen.
inline std::string_view KeyOf(const MemberName& named,
                              const UnitChoice& units) {
  const size_t unit = UnitOf(named.member);
  return unit < units.size() ? kUnitFieldNames[units.Index(unit)] : named.key;
}

// An object of the shown members, each by value(member).
template <typename Value>
nlohmann::ordered_json MembersObject(bool lines, bool points,
                                     const UnitChoice& units, bool track,
                                     Value value) {
  nlohmann::ordered_json object;
  for (const MemberName& named : kLegMembers) {
    if (IsShown(named.shown, lines, points, units.size(), track)) {
      object[std::string(KeyOf(named, units))] = value(named.member);
    }
  }
  return object;
}

// A leg's member but the batch's and the points'; null for those.
nlohmann::ordered_json LegValue(const Leg& leg, int decimals,
                                const UnitChoice& units, Member member);

// A point's object, its distance in the unit along the leg (kDistanceUnits'
// place `along`) on `model`.
nlohmann::ordered_json PointObject(const PathPoint& point, int decimals,
                                   Model model, size_t along);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_JSON_MEMBERS_H_
