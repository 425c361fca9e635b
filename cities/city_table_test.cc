// The city table reserved, filled and loaded: its letter index, its empty
// entry zero, its records and its singles to the bit.
#include "cities/city_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "cities/city_list.h"
#include "cities/name_index.h"
#include "support/run_time_error.h"
#include "testing/cities/filled_table_fixture.h"

namespace airdist {
namespace {

TEST(CityTableReserve, AllEntriesEmptyAndPositiveZero) {
  CityTable table;
  ReserveCityTable(table);
  ASSERT_EQ(table.names.size(), 338u);
  ASSERT_EQ(table.latitudes.size(), 338u);
  ASSERT_EQ(table.longitudes.size(), 338u);
  for (size_t n = 0; n < 338; ++n) {
    EXPECT_TRUE(table.names[n].empty()) << n;
    EXPECT_EQ(Bits(table.latitudes[n]), 0u) << n;
    EXPECT_EQ(Bits(table.longitudes[n]), 0u) << n;
  }
}

TEST_F(FilledTable, LetterIndexMatchesTheBlocks) {
  const LetterIndex expected = {0,   19,  53,  80,  95,  102, 111, 127, 140,
                                142, 150, 152, 173, 193, 207, 214, 236, 238,
                                252, 295, 310, 311, 313, 330, 330, 335, 337};
  EXPECT_EQ(letter_index_, expected);
}

// Every name in the block of a letter begins with that letter, but for the
// two rows that are filed where they stand.
TEST_F(FilledTable, EachBlockHoldsItsLetterButTheTwoStrayRows) {
  for (int k = 1; k <= 26; ++k) {
    for (int n = letter_index_[N(k - 1)] + 1; n <= letter_index_[N(k)]; ++n) {
      const char first = table_.names[N(n)][0];
      if (n == 154) {
        EXPECT_EQ(table_.names[N(n)], "DATA LANCASTER");
        EXPECT_EQ(k, 'L' - 64);
      } else if (n == 289) {
        EXPECT_EQ(table_.names[N(n)], "PETERSBURG");
        EXPECT_EQ(k, 'S' - 64);
      } else {
        EXPECT_EQ(first, 'A' + k - 1) << n << " " << table_.names[N(n)];
      }
    }
  }
}

TEST_F(FilledTable, EntryZeroStaysEmpty) {
  EXPECT_TRUE(table_.names[0].empty());
  EXPECT_EQ(Bits(table_.latitudes[0]), 0u);
  EXPECT_EQ(Bits(table_.longitudes[0]), 0u);
  const CityRecord record = table_.Record(0);
  EXPECT_TRUE(record.name.empty());
  EXPECT_EQ(Bits(record.latitude), 0u);
}

TEST_F(FilledTable, RecordIsTheRowOfAllThreeTables) {
  const CityRecord zurich = table_.Record(kCityCount);
  EXPECT_EQ(zurich.name, "ZURICH");
  EXPECT_EQ(Bits(zurich.latitude), Bits(table_.latitudes[N(kCityCount)]));
  EXPECT_EQ(Bits(zurich.longitude), Bits(table_.longitudes[N(kCityCount)]));
}

// The distance arithmetic starts from Stored(): it must be the table's
// singles to the bit, and its widening the record's.
TEST_F(FilledTable, StoredIsEveryRowsSinglesToTheBit) {
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const CityRecord record = table_.Record(n);
    const StoredPosition stored = record.Stored();
    EXPECT_EQ(Bits(stored.latitude), Bits(table_.latitudes[N(n)])) << n;
    EXPECT_EQ(Bits(stored.longitude), Bits(table_.longitudes[N(n)])) << n;
    const GeoPosition widened = stored.Position();
    const GeoPosition position = record.Position();
    EXPECT_EQ(std::bit_cast<uint64_t>(widened.latitude),
              std::bit_cast<uint64_t>(position.latitude))
        << n;
    EXPECT_EQ(std::bit_cast<uint64_t>(widened.longitude),
              std::bit_cast<uint64_t>(position.longitude))
        << n;
  }
  // Either zero of longitude widens to +0.
  EXPECT_FALSE(std::signbit(StoredPosition{0, -0.0f}.Position().longitude));
  EXPECT_FALSE(std::signbit(StoredPosition{0, 0.0f}.Position().longitude));
}

TEST_F(FilledTable, RecordCarriesItsNumberAndAnEastPositivePosition) {
  const CityRecord zurich = table_.Record(kCityCount);
  EXPECT_EQ(zurich.number, kCityCount);
  const GeoPosition position = zurich.Position();
  EXPECT_EQ(position.latitude, static_cast<double>(zurich.latitude));
  EXPECT_EQ(position.longitude, -static_cast<double>(zurich.longitude));
  EXPECT_GT(position.longitude, 8);  // Zurich lies east of Greenwich
  // Greenwich stays +0, not -0.
  const CityRecord london = table_.Record(167);
  ASSERT_EQ(london.name, "LONDON");
  EXPECT_EQ(london.number, 167);
  EXPECT_FALSE(std::signbit(london.Position().longitude));
}

TEST_F(FilledTable, LoadBuiltInCitiesIsTheReservedAndFilledTable) {
  const BuiltInCities loaded = LoadBuiltInCities();
  EXPECT_EQ(loaded.letter_index, letter_index_);
  EXPECT_EQ(loaded.table.names, table_.names);
  ASSERT_EQ(loaded.table.latitudes.size(), table_.latitudes.size());
  for (size_t n = 0; n < table_.latitudes.size(); ++n) {
    EXPECT_EQ(Bits(loaded.table.latitudes[n]), Bits(table_.latitudes[n])) << n;
    EXPECT_EQ(Bits(loaded.table.longitudes[n]), Bits(table_.longitudes[n]))
        << n;
  }
}

TEST_F(FilledTable, BuiltInNameIndexIsTheFilledTablesIndex) {
  const NameIndex index = BuildNameIndex(table_);
  EXPECT_TRUE(index == BuiltInNameIndex());
  // It is an index: names ascend, and each name's slot holds it.
  for (size_t i = 1; i < index.by_name.size(); ++i) {
    EXPECT_LE(table_.names[N(index.by_name[i - 1])],
              table_.names[N(index.by_name[i])]);
  }
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const size_t slot = index.ExactSlot(table_, table_.names[N(n)]);
    EXPECT_EQ(table_.names[N(index.exact[slot])], table_.names[N(n)]);
  }
}

}  // namespace
}  // namespace airdist
