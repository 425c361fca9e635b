#include "places/airport_place.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cities/city_table.h"
#include "places/city_resolver.h"
#include "places/place.h"

namespace airdist {
namespace {

PlaceReading Read(std::string_view text) {
  const CityTable& table = LoadBuiltInCities().table;
  static const CityResolver resolver(table);
  return ReadPlace(table, resolver, text);
}

TEST(AirportPlaceTest, TextsThatNameCitiesStillDoAndCodesFillTheRest) {
  struct Case {
    std::string_view text;
    PlaceKind kind;
    std::string_view name;  // the record's name: a row's, or the code
  } const cases[] = {
      {"LHR", PlaceKind::kAirport, "LHR"},
      {"lhr", PlaceKind::kAirport, "LHR"},
      {" jfk ", PlaceKind::kAirport, "JFK"},
      {"EGLL", PlaceKind::kAirport, "LHR"},  // named by its IATA code
      {"kjfk", PlaceKind::kAirport, "JFK"},
      {"@LOS", PlaceKind::kAirport, "LOS"},
      {"@los", PlaceKind::kAirport, "LOS"},
      {"@EGLL", PlaceKind::kAirport, "LHR"},
      {"LOS", PlaceKind::kRow, "LOS ANGELES"},  // a name's beginning wins
      {"LONDON", PlaceKind::kRow, "LONDON"},
      {"ROME", PlaceKind::kRow, "ROME"},  // four letters, a name
      {"167", PlaceKind::kRow, "LONDON"},
      {"51.5,0", PlaceKind::kPosition, "51.5,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const PlaceReading reading = Read(c.text);
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    EXPECT_EQ(reading.place.kind, c.kind);
    EXPECT_EQ(reading.place.name, c.name);
  }
}

TEST(AirportPlaceTest, AnAirportRecordHoldsItsTablePositionWestPositive) {
  const AirportTable& airports = BuiltInAirports();
  for (const std::string_view code : {"LHR", "SYD", "SIN", "JFK", "NRT"}) {
    const int index = airports.Find(code);
    ASSERT_GE(index, 0) << code;
    const CityRecord record = AirportRecord(index);
    const Airport airport = airports.Record(index);
    EXPECT_EQ(record.latitude, airport.latitude);
    EXPECT_EQ(record.longitude, -airport.longitude);
    EXPECT_EQ(record.Position().longitude, double{airport.longitude});
    EXPECT_EQ(record.number, index);
  }
}

TEST(AirportPlaceTest, MissesSayWhyAndSuggestNearCodes) {
  struct Case {
    std::string_view text;
    std::string_view message;
  } const cases[] = {
      {"@",
       "no airport code '@' (an IATA code of three letters or an ICAO "
       "code of four)"},
      {"@LH",
       "no airport code '@LH' (an IATA code of three letters or an "
       "ICAO code of four)"},
      {"@LHR1",
       "no airport code '@LHR1' (an IATA code of three letters or "
       "an ICAO code of four)"},
      {"@@LHR",
       "no airport code '@@LHR' (an IATA code of three letters or "
       "an ICAO code of four)"},
  };
  for (const Case& c : cases) {
    const PlaceReading reading = Read(c.text);
    EXPECT_FALSE(reading.status.ok()) << c.text;
    EXPECT_EQ(reading.status.message(), c.message);
  }
  // A code of no airport, one letter off codes that are.
  const std::vector<std::string> near = NearCodes("EGLX", 5);
  ASSERT_FALSE(near.empty());
  EXPECT_LE(near.size(), 5u);
  for (const std::string& code : near) {
    EXPECT_EQ(code.size(), 5u);
    EXPECT_EQ(code[0], '@');
    EXPECT_GE(BuiltInAirports().Find(code.substr(1)), 0) << code;
  }
  const PlaceReading miss = Read("@EGLX");
  EXPECT_EQ(miss.status.message().rfind("no airport code '@EGLX'; did you "
                                        "mean @",
                                        0),
            0u)
      << miss.status.message();
}

TEST(AirportPlaceTest, NameWithWordsNamesTheAirportAndItsCity) {
  EXPECT_EQ(NameWithWords(Read("JFK").place),
            "JFK (John F. Kennedy International Airport, New York City)");
  // The city left out where the name holds it already.
  EXPECT_EQ(NameWithWords(Read("LHR").place), "LHR (London Heathrow Airport)");
  EXPECT_EQ(NameWithWords(Read("LONDON").place), "LONDON");
}

TEST(AirportPlaceTest, MatchingFindsCodesNamesAndCitiesBeginningsFirst) {
  const std::vector<int> heathrow = AirportsMatching("heathrow");
  ASSERT_FALSE(heathrow.empty());
  EXPECT_EQ(BuiltInAirports().Record(heathrow.front()).iata, "LHR");
  const std::vector<int> london = AirportsMatching("LONDON");
  const auto has = [&](std::string_view code) {
    for (const int i : london) {
      if (BuiltInAirports().Record(i).iata == code) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("LHR"));
  EXPECT_TRUE(has("LGW"));
  EXPECT_EQ(AirportsMatching("").size(),
            static_cast<size_t>(BuiltInAirports().Count()));
  EXPECT_TRUE(AirportsMatching("no such airport anywhere").empty());
}

}  // namespace
}  // namespace airdist
