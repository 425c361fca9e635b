#include "formats/json_city.h"

#include <gtest/gtest.h>

#include <optional>

#include "places/airport_place.h"
#include "places/position_text.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

TEST(JsonCityTest, ARowHasItsNumberAndAPositionNone) {
  EXPECT_EQ(CityObject(TableCity("LONDON")).dump(),
            R"({"number":167,"name":"LONDON","latitude":51.5,"longitude":0})");
  const nlohmann::ordered_json position =
      CityObject(PositionRecord({51.4775, -0.4614}));
  EXPECT_TRUE(position["number"].is_null());
  EXPECT_EQ(position.size(), 4u);  // number, name and degrees alone
}

TEST(JsonCityTest, AnAirportGoesOnWithItsCodesAndWords) {
  const std::optional<int> heathrow = AirportOfCode("lhr");
  ASSERT_TRUE(heathrow.has_value());
  const nlohmann::ordered_json lhr = CityObject(AirportRecord(*heathrow));
  EXPECT_TRUE(lhr["number"].is_null());
  EXPECT_EQ(lhr["name"], "LHR");
  EXPECT_EQ(lhr["iata"], "LHR");
  EXPECT_EQ(lhr["icao"], "EGLL");
  EXPECT_EQ(lhr["country"], "GB");
  EXPECT_EQ(lhr["kind"], "airport");
  // A code of four letters alone: no IATA code, and its name is the ICAO.
  const std::optional<int> only_icao = AirportOfCode("ZZZZ");
  ASSERT_TRUE(only_icao.has_value());
  const nlohmann::ordered_json zzzz = CityObject(AirportRecord(*only_icao));
  EXPECT_TRUE(zzzz["iata"].is_null());
  EXPECT_EQ(zzzz["icao"], "ZZZZ");
  EXPECT_EQ(zzzz["name"], "ZZZZ");
}

}  // namespace
}  // namespace airdist
