#include "places/place.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "places/city_resolver.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

// A reader that keeps positions reads each text as ReadPlace does, over
// more positions than it keeps (so slots are taken over), each repeated
// with and without blanks around it, mixed with names, numbers, prefixes
// and bad texts.
TEST(PlaceReaderTest, KeptPositionsReadAsNewOnes) {
  const CityTable& table = FilledTable();
  const CityResolver resolver(table);
  std::mt19937 random(17);
  std::vector<std::string> texts = {"LONDON", "#167", "167",   "PAR", "ZZZ",
                                    "91,0",   "51.5", "1e2,0", "",    "51N 0W"};
  for (int i = 0; i < 3000; ++i) {
    texts.push_back(std::to_string(static_cast<int>(random() % 181) - 90) +
                    "." + std::to_string(random() % 10000) + "," +
                    std::to_string(static_cast<int>(random() % 361) - 180) +
                    "." + std::to_string(random() % 100));
  }
  PlaceReader reader(table, resolver);
  for (int i = 0; i < 30000; ++i) {
    std::string text = texts[random() % texts.size()];
    if (random() % 4 == 0) text = " \t" + text + " ";
    SCOPED_TRACE(text);
    const PlaceReading kept = reader.Read(text);
    const PlaceReading fresh = ReadPlace(table, resolver, text);
    ASSERT_EQ(kept.status.ok(), fresh.status.ok());
    EXPECT_EQ(kept.status.message(), fresh.status.message());
    EXPECT_EQ(kept.place.name, fresh.place.name);
    EXPECT_EQ(kept.place.number, fresh.place.number);
    EXPECT_EQ(kept.place.kind, fresh.place.kind);
    EXPECT_EQ(std::bit_cast<uint32_t>(kept.place.latitude),
              std::bit_cast<uint32_t>(fresh.place.latitude));
    EXPECT_EQ(std::bit_cast<uint32_t>(kept.place.longitude),
              std::bit_cast<uint32_t>(fresh.place.longitude));
  }
}

// A name or a number is a row, degrees are a position, on every path: read
// once, read by a reader, and read again from what the reader kept.
TEST(PlaceReaderTest, EachPlaceHasItsKind) {
  const CityTable& table = FilledTable();
  const CityResolver resolver(table);
  const struct {
    const char* text;
    PlaceKind kind;
    int16_t number;
  } kCases[] = {
      {"LONDON", PlaceKind::kRow, 167},
      {"#167", PlaceKind::kRow, 167},
      {"1", PlaceKind::kRow, 1},
      {"51.5,0", PlaceKind::kPosition, 0},
      {" 51.5N 0W ", PlaceKind::kPosition, 0},
      {"0,0", PlaceKind::kPosition, 0},
  };
  PlaceReader reader(table, resolver);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    for (const PlaceReading& reading :
         {ReadPlace(table, resolver, c.text), reader.Read(c.text),
          reader.Read(c.text)}) {
      ASSERT_TRUE(reading.status.ok());
      EXPECT_EQ(reading.place.kind, c.kind);
      EXPECT_EQ(reading.place.number, c.number);
    }
  }
}

}  // namespace
}  // namespace airdist
