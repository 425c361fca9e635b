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

// `text` with its ASCII letters in lower case.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Stations hold IATA codes too; every name that says it is one is of that
// kind, holds no ICAO code (the sources' are other aerodromes'), and the
// aviation places named alike (a cattle station's airstrip, a heliport on
// a station's roof) are not.
TEST(AirportTableTest, EveryNameThatSaysStationIsOfThatKind) {
  const AirportTable& table = BuiltInAirports();
  int stations = 0, aviation = 0;
  for (int i = 0; i < table.Count(); ++i) {
    const Airport a = table.Record(i);
    SCOPED_TRACE(std::string(a.Code()) + " " + std::string(a.name));
    const std::string name = Lower(a.name);
    for (const std::string_view says :
         {"railway station", "rail station", "railway stn", "bus station",
          "bus stn", "ferry port", "ferry terminal", "hauptbahnhof"}) {
      if (name.find(says) != std::string::npos) {
        EXPECT_EQ(a.kind, AirportKind::kStation) << says;
      }
    }
    if (a.kind == AirportKind::kStation) {
      ++stations;
      EXPECT_EQ(a.icao, "");
      EXPECT_FALSE(a.iata.empty());
    } else {
      ASSERT_EQ(a.kind, AirportKind::kAirport);
      ++aviation;
    }
  }
  // tools/make-airports prints the same counts.
  EXPECT_EQ(stations, 94);
  EXPECT_EQ(aviation, 14835);
  struct Case {
    std::string_view code;
    AirportKind kind;
  } const cases[] = {
      {"QQW", AirportKind::kStation},  // London Waterloo railway station
      {"QQK", AirportKind::kStation},  // London King's Cross
      {"TYQ", AirportKind::kStation},  // Tokyo Railway Station Marunouchi
      {"QAR", AirportKind::kStation},  // Arnhem Bus Station
      {"XGB", AirportKind::kStation},  // Gare Montparnasse
      {"YFT", AirportKind::kStation},  // Taipa Ferry Terminal
      {"LHR", AirportKind::kAirport},  {"LCY", AirportKind::kAirport},
      {"EGLW", AirportKind::kAirport},  // London Heliport
      {"CXH", AirportKind::kAirport},   // Vancouver Harbour Seaplane Base
      {"JLX", AirportKind::kAirport},   // Union Station Heliport
      {"FSL", AirportKind::kAirport},   // Fossil Downs Station Airport
      {"NEA", AirportKind::kAirport},   // Naval Air Station
      {"EGAH", AirportKind::kAirport},  // Halley Research Station
  };
  for (const Case& c : cases) {
    const int i = table.Find(c.code);
    ASSERT_GE(i, 0) << c.code;
    EXPECT_EQ(table.Record(i).kind, c.kind) << c.code;
  }
  // A station's former ICAO code names nothing now.
  EXPECT_EQ(table.Find("KAWO"), -1);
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
