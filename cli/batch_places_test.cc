#include "cli/batch_places.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "places/city_resolver.h"
#include "places/place.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

TEST(BatchPlacesTest, GoodFieldsGiveTheirPlacesInOrder) {
  const CityTable& table = FilledTable();
  const CityResolver resolver(table);
  PlaceReader reader(table, resolver);
  std::vector<CityRecord> places = {table.Record(1)};  // left from before
  const Status status =
      ReadBatchPlaces({"LONDON", " 51.5,0 ", "#1"}, reader, &places);
  ASSERT_TRUE(status.ok()) << status.message();
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].name, table.Record(resolver.Find("LONDON")).name);
  EXPECT_EQ(places[1].name, "51.5,0");
  EXPECT_EQ(places[2].name, table.Record(1).name);
}

// One message for the record, however many of its fields fail.
TEST(BatchPlacesTest, ABadRecordGivesOneMessage) {
  const std::string kNoCity = "no city 'NOWHERE'";
  const std::string kNoPosition =
      "'91:0' is not a position: give a latitude and a longitude, as "
      "51.4775,-0.4614 or 51.4775N 0.4614W";
  const struct {
    std::vector<std::string_view> fields;
    std::string message;
  } kCases[] = {
      {{"LONDON"}, "expected two or more cities, separated by commas"},
      {{}, "expected two or more cities, separated by commas"},
      {{"", " \t"}, "no origin; no destination"},
      {{"LONDON", "", "PARIS"}, "no city in field 2"},
      {{"NOWHERE", "91:0"}, kNoCity + "; " + kNoPosition},
      {{"LONDON", "PARIS", "NOWHERE"}, kNoCity},
      {{"", "", "", ""},
       "no origin; no city in field 2; no city in field 3; "
       "and 1 more bad fields"},
      {{"", "", "", "", "", "", ""},
       "no origin; no city in field 2; no city in field 3; and 4 more bad "
       "fields"},
  };
  const CityTable& table = FilledTable();
  const CityResolver resolver(table);
  PlaceReader reader(table, resolver);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    std::vector<CityRecord> places;
    const Status status = ReadBatchPlaces(c.fields, reader, &places);
    EXPECT_EQ(status.kind(), StatusKind::kFailed);
    EXPECT_EQ(status.message(), c.message);
  }
}

}  // namespace
}  // namespace airdist
