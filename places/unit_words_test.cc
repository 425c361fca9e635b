#include "places/unit_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "distance/sphere.h"

namespace airdist {
namespace {

constexpr LengthUnit kKm = LengthUnit::kKilometers;
constexpr LengthUnit kMi = LengthUnit::kStatuteMiles;
constexpr LengthUnit kNmi = LengthUnit::kNauticalMiles;

TEST(UnitWordsTest, NamesEachUnitInAnyCaseAndNothingElse) {
  const struct {
    const char* word;
    std::optional<LengthUnit> unit;
  } kCases[] = {
      {"km", kKm},  {"KM", kKm},   {"kM", kKm},       {"mi", kMi},
      {"Mi", kMi},  {"nmi", kNmi}, {"NMI", kNmi},     {"nMi", kNmi},
      {"", {}},     {" km", {}},   {"km ", {}},       {"k", {}},
      {"kms", {}},  {"m", {}},     {"mile", {}},      {"nm", {}},
      {"nmi,", {}}, {"km\n", {}},  {"\xCB\x9Am", {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(UnitOfWord(c.word), c.unit) << c.word;
  }
  EXPECT_EQ(UnitOfWord(std::string_view("km\0", 3)), std::nullopt);
}

TEST(UnitWordsTest, WordsReadBackAndIndexTheSphereFactors) {
  for (const LengthUnit unit : {kKm, kMi, kNmi}) {
    EXPECT_EQ(UnitOfWord(UnitWord(unit)), unit);
  }
  // The index picks the factor the unit's own arithmetic uses.
  EXPECT_EQ(kDistanceUnits[UnitIndex(kMi)].per_degree, kStatuteMilesPerDegree);
  EXPECT_EQ(kDistanceUnits[UnitIndex(kNmi)].per_degree,
            kNauticalMilesPerDegree);
  EXPECT_EQ(kDistanceUnits[UnitIndex(kKm)].per_degree, kKilometersPerDegree);
}

TEST(UnitWordsTest, TheDefaultIsAllThreeInTheDialoguesOrder) {
  const UnitChoice all;
  ASSERT_EQ(all.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(all.Index(i), i);
  EXPECT_TRUE(all.IsDefault());
}

TEST(UnitWordsTest, ReadsListsInTheOrderGiven) {
  const struct {
    const char* text;
    std::vector<LengthUnit> units;
  } kCases[] = {
      {"km", {kKm}},
      {"mi", {kMi}},
      {"NMI", {kNmi}},
      {"km,mi", {kKm, kMi}},
      {"nmi,km,mi", {kNmi, kKm, kMi}},
      {"mi,nmi,km", {kMi, kNmi, kKm}},
      {"Mi,NMi,kM", {kMi, kNmi, kKm}},
  };
  for (const auto& c : kCases) {
    const UnitsReading reading = ReadUnits(c.text);
    ASSERT_TRUE(reading.status.ok()) << c.text;
    std::vector<LengthUnit> read;
    for (size_t i = 0; i < reading.units.size(); ++i) {
      read.push_back(reading.units[i]);
    }
    EXPECT_EQ(read, c.units) << c.text;
  }
  EXPECT_TRUE(ReadUnits("mi,nmi,km").units.IsDefault());
  EXPECT_FALSE(ReadUnits("km,mi,nmi").units.IsDefault());
  EXPECT_FALSE(ReadUnits("mi,nmi").units.IsDefault());
}

TEST(UnitWordsTest, RefusesWhatIsNoListOfUnits) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"", "takes km, mi or nmi, comma-separated, as km or mi,km, not ''"},
      {"feet",
       "takes km, mi or nmi, comma-separated, as km or mi,km, not "
       "'feet'"},
      {"km,",
       "takes km, mi or nmi, comma-separated, as km or mi,km, not "
       "'km,'"},
      {",km",
       "takes km, mi or nmi, comma-separated, as km or mi,km, not "
       "',km'"},
      {"km,,mi",
       "takes km, mi or nmi, comma-separated, as km or mi,km, not "
       "'km,,mi'"},
      {"km, mi",
       "takes km, mi or nmi, comma-separated, as km or mi,km, not "
       "'km, mi'"},
      {"km;mi",
       "takes km, mi or nmi, comma-separated, as km or mi,km, not "
       "'km;mi'"},
      {"km,KM", "names 'km' twice"},
      {"mi,nmi,mi", "names 'mi' twice"},
      {"mi,nmi,km,km", "names 'km' twice"},
  };
  for (const auto& c : kCases) {
    const UnitsReading reading = ReadUnits(c.text);
    EXPECT_FALSE(reading.status.ok()) << c.text;
    EXPECT_EQ(reading.status.message(), c.message);
    // A refused list leaves the default, never a half-read one.
    EXPECT_TRUE(reading.units.IsDefault()) << c.text;
  }
}

}  // namespace
}  // namespace airdist
