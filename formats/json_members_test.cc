// The members of a leg's json object: which are there and in what order
// for each layout, their keys by the units chosen, and a leg's and a
// point's values.
#include "formats/json_members.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/json_text.h"
#include "places/unit_words.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

UnitChoice Units(const char* text) {
  const UnitsReading reading = ReadUnits(text);
  EXPECT_TRUE(reading.status.ok()) << text;
  return reading.units;
}

// The keys of the object MembersObject makes, comma-separated.
std::string Keys(bool lines, bool points, const UnitChoice& units, bool track) {
  std::string keys;
  const auto object =
      MembersObject(lines, points, units, track, [](Member) { return 0; });
  for (const auto& [key, value] : object.items()) {
    keys += (keys.empty() ? "" : ",") + key;
  }
  return keys;
}

TEST(JsonMembersTest, TheMembersOfEachLayoutInTheirOrder) {
  const struct {
    bool lines, points;
    const char* units;
    bool track;
    const char* keys;
  } kCases[] = {
      {false, false, "mi,nmi,km", false,
       "origin,destination,arc_degrees,statute_miles,nautical_miles,"
       "kilometers,initial_course,final_course,model"},
      {true, true, "mi,nmi,km", true,
       "line,origin,destination,arc_degrees,statute_miles,nautical_miles,"
       "kilometers,initial_course,final_course,model,track,points,error"},
      {false, false, "km", false,
       "origin,destination,arc_degrees,kilometers,initial_course,"
       "final_course,model"},
      {true, false, "nmi,km", false,
       "line,origin,destination,arc_degrees,nautical_miles,kilometers,"
       "initial_course,final_course,model,error"},
      {false, true, "km,mi,nmi", true,
       "origin,destination,arc_degrees,kilometers,statute_miles,"
       "nautical_miles,initial_course,final_course,model,track,points"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Keys(c.lines, c.points, Units(c.units), c.track), c.keys)
        << c.units;
  }
  EXPECT_EQ(Keys(false, false, UnitChoice(), false),
            Keys(false, false, Units("mi,nmi,km"), false));
}

TEST(JsonMembersTest, TheKeyOfADistanceIsItsUnitsAnotherMembersItsOwn) {
  const UnitChoice units = Units("km,mi");
  EXPECT_EQ(KeyOf(kLegMembers[4], units), "kilometers");
  EXPECT_EQ(KeyOf(kLegMembers[5], units), "statute_miles");
  EXPECT_EQ(KeyOf(kLegMembers[6], units), "kilometers");  // not shown
  EXPECT_EQ(KeyOf(kLegMembers[3], units), "arc_degrees");
  EXPECT_EQ(KeyOf(Member::kError), "error");
}

// London to Paris on the sphere, as the command line writes it.
TEST(JsonMembersTest, ALegsValuesInTheUnitsChosen) {
  ResetArithmetic();
  const AngleConstants angles = ComputeAngleConstants();
  const Leg leg = LegMeter(FilledTable(), angles).Measure(167, 218);
  const UnitChoice units = Units("km,nmi");
  const auto text = [&](Member member, int decimals = 1) {
    return JsonText(LegValue(leg, decimals, units, member));
  };
  EXPECT_EQ(text(Member::kFirstUnit), "339.7");
  EXPECT_EQ(text(Member::kSecondUnit), "183.4");
  EXPECT_EQ(text(Member::kArcDegrees), "3.0543");
  EXPECT_EQ(text(Member::kInitialCourse, 2), "149.48");
  EXPECT_EQ(text(Member::kModel), R"("sphere")");
  EXPECT_EQ(text(Member::kOrigin).substr(0, 24), R"({"number":167,"name":"LO)");
  for (const Member member : {Member::kLine, Member::kPoints, Member::kError}) {
    EXPECT_EQ(text(member), "null");
  }
}

TEST(JsonMembersTest, APointsObjectInTheUnitAlongTheLeg) {
  const PathPoint point{1, 50.178, 1.2109, 169.8};
  EXPECT_EQ(JsonText(PointObject(point, 1, Model::kSphere, 2)),
            R"({"point":2,"latitude":50.178,"longitude":1.2109,)"
            R"("kilometers":169.8})");
  // A figure's zeros after the point go but one, as json writes numbers.
  EXPECT_EQ(JsonText(PointObject({}, 2, Model::kWgs84, 1)),
            R"({"point":1,"latitude":0,"longitude":0,"nautical_miles":0.0})");
}

}  // namespace
}  // namespace airdist
