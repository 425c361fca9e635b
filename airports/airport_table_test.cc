#include "airports/airport_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace airdist {
namespace {

bool IsCode(std::string_view code, size_t size) {
  if (code.size() != size) return false;
  for (const char c : code) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

TEST(AirportTableTest, EveryRowIsWellFormedAndFoundByEachOfItsCodes) {
  const AirportTable& table = BuiltInAirports();
  ASSERT_GT(table.Count(), 10000);
  std::set<std::string> iatas, icaos;
  for (int i = 0; i < table.Count(); ++i) {
    const Airport a = table.Record(i);
    SCOPED_TRACE(std::string(a.Code()));
    ASSERT_TRUE(a.iata.empty() || IsCode(a.iata, 3));
    ASSERT_TRUE(a.icao.empty() || IsCode(a.icao, 4));
    ASSERT_FALSE(a.Code().empty());
    ASSERT_FALSE(a.name.empty());
    ASSERT_TRUE(a.country.empty() || a.country.size() == 2);
    ASSERT_LE(std::abs(a.latitude), 90.0f);
    ASSERT_LE(std::abs(a.longitude), 180.0f);
    if (!a.iata.empty()) {
      ASSERT_TRUE(iatas.insert(std::string(a.iata)).second);
      ASSERT_EQ(table.Find(a.iata), i);
    }
    if (!a.icao.empty()) {
      ASSERT_TRUE(icaos.insert(std::string(a.icao)).second);
      ASSERT_EQ(table.Find(a.icao), i);
    }
  }
}

TEST(AirportTableTest, CodesNoAirportHasAreNotFound) {
  const AirportTable& table = BuiltInAirports();
  std::set<std::string> iatas, icaos;
  for (int i = 0; i < table.Count(); ++i) {
    iatas.insert(std::string(table.Record(i).iata));
    icaos.insert(std::string(table.Record(i).icao));
  }
  // Every three-letter text, and the four-letter ones of a few prefixes,
  // against the set of the table's own codes.
  std::string code = "AAA";
  for (int n = 0; n < 26 * 26 * 26; ++n) {
    code = {char('A' + n / 676), char('A' + n / 26 % 26), char('A' + n % 26)};
    EXPECT_EQ(table.Find(code) >= 0, iatas.count(code) == 1) << code;
    for (const char first : {'E', 'K', 'Z'}) {
      const std::string icao = first + code;
      EXPECT_EQ(table.Find(icao) >= 0, icaos.count(icao) == 1) << icao;
    }
  }
  for (const std::string_view bad : {"", "L", "LH", "lhr", "LHRX1", "EGLLL",
                                     "LH\0", "zzzz", "\xff\xff\xff"}) {
    EXPECT_EQ(table.Find(bad), -1) << bad;
  }
}

TEST(AirportTableTest, KnownAirportsHoldTheirNamesCitiesAndPositions) {
  const AirportTable& table = BuiltInAirports();
  const Airport lhr = table.Record(table.Find("LHR"));
  EXPECT_EQ(lhr.icao, "EGLL");
  EXPECT_EQ(lhr.name, "London Heathrow Airport");
  EXPECT_EQ(lhr.city, "London");
  EXPECT_EQ(lhr.country, "GB");
  EXPECT_NEAR(lhr.latitude, 51.47, 0.01);
  EXPECT_NEAR(lhr.longitude, -0.46, 0.01);
  EXPECT_EQ(table.Find("KJFK"), table.Find("JFK"));
  const Airport syd = table.Record(table.Find("SYD"));
  EXPECT_NEAR(syd.latitude, -33.94, 0.02);
  EXPECT_NEAR(syd.longitude, 151.18, 0.02);
}

}  // namespace
}  // namespace airdist
