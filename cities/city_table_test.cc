#include "cities/city_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "cities/city_list.h"
#include "cities/name_index.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

// The single nearest to the decimal value of `text`.
float NearestSingle(const char* text) { return std::strtof(text, nullptr); }

// Optional '-', at most three digits, then optionally a point and one to
// four digits; some digit in all ("-.14"); no '+', exponent or blank.
bool HasStoredForm(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const size_t point = text.find('.');
  const bool has_point = point != std::string_view::npos;
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      has_point ? text.substr(point + 1) : std::string_view();
  const auto all_digits = [](std::string_view digits) {
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return all_digits(whole) && all_digits(fraction) && whole.size() <= 3 &&
         fraction.size() <= 4 &&
         (has_point ? !fraction.empty() : !whole.empty());
}

class FilledTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetArithmetic();
    ReserveCityTable(table_);
    FillCityTable(table_, letter_index_);
  }
  static size_t N(int number) { return static_cast<size_t>(number); }

  static CityTable table_;
  static LetterIndex letter_index_;
};
CityTable FilledTable::table_;
LetterIndex FilledTable::letter_index_{};

const std::set<int> kEastRows = {
    3,   10,  12,  15,  24,  31,  32,  42,  46,  50,  54,  57,  107,
    117, 133, 147, 148, 159, 173, 193, 198, 199, 213, 216, 218, 220,
    223, 233, 251, 252, 275, 279, 291, 293, 299, 300, 304, 315, 337};
const std::set<int> kSouthRows = {46,  57,  126, 148, 162, 190,
                                  223, 238, 246, 268, 269, 293};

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

struct DocumentedRow {
  int number;
  const char* name;
  const char* latitude;
  const char* longitude;
};

// The rows whose texts the original table documents, kept to the letter.
constexpr DocumentedRow kDocumentedRows[] = {
    {1, "ABILENE", "32.4514", "99.7308"},
    {28, "BELFAST", "54.6667", "5.833"},
    {46, "BRISBANE", "-27.5", "-153"},
    {57, "CANBERRA", "-35.3", "-149.133"},
    {62, "CEDAR RAPIDS", "41.9669", "91.6647"},
    {63, "CEDAR RAPIDS", "41.8844", "91.7086"},
    {64, "CHAMPAIGN", "40.0397", "88.2781"},
    {65, "CHAMPAIGN", "40.118", "88.2467"},
    {86, "DECATUR", "39.845", "88.9464"},
    {87, "DECATUR", "39.8342", "88.8681"},
    {95, "DURHAM", "36", "78.9125"},
    {103, "FAIRBANKS", "64.8", "147.85"},
    {126, "GUAYAQUIL", "-2.5167", "79.9"},
    {130, "HARTFORD", "41.7361", "72.6506"},
    {131, "HARTFORD", "41.77", "72.6803"},
    {133, "HELSINKI", "60.1355", "-25"},
    {138, "HUNTINGTON", "38.3667", "82.5581"},
    {139, "HUNTINGTON", "38.42", "82.4425"},
    {148, "JOHANNESBURG", "-26.1667", "-28.0333"},
    {154, "DATA LANCASTER", "40.0403", "76.3081"},
    {157, "LAS VEGAS", "36.08", "115.152"},
    {158, "LAS VEGAS", "36.1722", "115.144"},
    {162, "LIMA PERU", "-12.1", "77.05"},
    {167, "LONDON", "51.5", "0"},
    {175, "MADISON", "43.0731", "89.3819"},
    {176, "MADISON", "43.1389", "89.3375"},
    {198, "NEW DELHI", "28.6167", "-77.2167"},
    {199, "NEW DELHI", "28.6333", "-77.2"},
    {206, "NOME", "64.5", "165.417"},
    {223, "PERTH", "-31.9667", "-115.817"},
    {238, "QUITO", "-.14", "78.3"},
    {243, "RENO", "39.5242", "119.811"},
    {244, "RENO", "39.4978", "119.768"},
    {246, "RIO DE JANEIRO", "-22.8953", "43.2228"},
    {249, "ROCKFORD", "42.2686", "89.0967"},
    {250, "ROCKFORD", "42.1994", "89.0922"},
    {251, "ROME", "41.8833", "-12.5"},
    {252, "ROME", "41.8833", "-12.5"},
    {268, "SANTIAGO", "-33.5", "70.4"},
    {269, "SAO PAULA", "-23.55", "46.65"},
    {279, "SINGAPORE", "1.3333", "-103.833"},
    {289, "PETERSBURG", "27.7717", "82.6386"},
    {293, "SYDNEY", "-33.8667", "-151.2"},
    {294, "SYRACUSE", "43.0511", "76.1539"},
    {295, "SYRACUSE", "43.1122", "76.1089"},
    {304, "TOKYO", "35.75", "-139.75"},
    {315, "WARSAW", "52.25", "-21"},
    {337, "ZURICH", "47.3833", "-8.55"},
};

// Rows whose documented texts name another place hold their own place's
// coordinates: Montevideo, not a point 1,990 km north of it; Stanford,
// California, not Stamford, Connecticut.
constexpr DocumentedRow kRowsPutRight[] = {
    {190, "MONTIVIDEO", "-34.9033", "56.1882"},
    {290, "STANFORD", "37.4241", "122.1661"},
};

// The row's texts in the list, and their values in the filled table.
void ExpectRow(const CityTable& table, const DocumentedRow& want) {
  SCOPED_TRACE(want.number);
  const size_t n = static_cast<size_t>(want.number);
  const CityListRow& row = CityListRows()[n - 1];
  EXPECT_STREQ(row.name, want.name);
  EXPECT_STREQ(row.latitude, want.latitude);
  EXPECT_STREQ(row.longitude, want.longitude);
  EXPECT_EQ(table.names[n], want.name);
  EXPECT_EQ(Bits(table.latitudes[n]), Bits(NearestSingle(want.latitude)));
  EXPECT_EQ(Bits(table.longitudes[n]), Bits(NearestSingle(want.longitude)));
}

TEST_F(FilledTable, DocumentedRowsKeepTheirTextsAndValues) {
  for (const DocumentedRow& want : kDocumentedRows) ExpectRow(table_, want);
}

TEST_F(FilledTable, RowsPutRightHoldTheirPlaces) {
  for (const DocumentedRow& want : kRowsPutRight) ExpectRow(table_, want);
}

// The decimal text goes through extended precision before it becomes a
// single; that must still give the single nearest to the decimal.
TEST_F(FilledTable, EveryCoordinateIsTheSingleNearestItsText) {
  const auto rows = CityListRows();
  for (int n = 1; n <= kCityCount; ++n) {
    const CityListRow& row = rows[N(n - 1)];
    EXPECT_EQ(table_.names[N(n)], row.name) << n;
    EXPECT_EQ(Bits(table_.latitudes[N(n)]), Bits(NearestSingle(row.latitude)))
        << n << " " << row.latitude;
    EXPECT_EQ(Bits(table_.longitudes[N(n)]), Bits(NearestSingle(row.longitude)))
        << n << " " << row.longitude;
  }
}

TEST_F(FilledTable, ExactStoredValues) {
  EXPECT_EQ(table_.latitudes[337], 47.38330078125f);
  EXPECT_EQ(table_.longitudes[337], -8.55000019073486328125f);
  EXPECT_EQ(table_.latitudes[238], -0.14000000059604644775390625f);
  EXPECT_EQ(table_.longitudes[206], 165.4170074462890625f);
  EXPECT_EQ(table_.longitudes[46], -153.0f);
  EXPECT_EQ(Bits(table_.longitudes[167]), 0u);  // +0, not -0
}

TEST_F(FilledTable, OnlyTheEastRowsHaveNegativeLongitude) {
  for (int n = 1; n <= kCityCount; ++n) {
    EXPECT_EQ(std::signbit(table_.longitudes[N(n)]), kEastRows.count(n) == 1)
        << n << " " << table_.names[N(n)];
  }
}

TEST_F(FilledTable, OnlyTheSouthRowsHaveNegativeLatitude) {
  for (int n = 1; n <= kCityCount; ++n) {
    EXPECT_EQ(std::signbit(table_.latitudes[N(n)]), kSouthRows.count(n) == 1)
        << n << " " << table_.names[N(n)];
  }
}

TEST_F(FilledTable, CoordinatesSpanTheDocumentedRanges) {
  float min_latitude = 0, max_latitude = 0;
  float min_longitude = 0, max_longitude = 0;
  for (int n = 1; n <= kCityCount; ++n) {
    min_latitude = std::fmin(min_latitude, table_.latitudes[N(n)]);
    max_latitude = std::fmax(max_latitude, table_.latitudes[N(n)]);
    min_longitude = std::fmin(min_longitude, table_.longitudes[N(n)]);
    max_longitude = std::fmax(max_longitude, table_.longitudes[N(n)]);
  }
  EXPECT_EQ(min_latitude, NearestSingle("-35.3"));
  EXPECT_EQ(max_latitude, NearestSingle("64.8"));
  EXPECT_EQ(min_longitude, NearestSingle("-153"));
  EXPECT_EQ(max_longitude, NearestSingle("165.417"));
}

TEST_F(FilledTable, NamesAreFourToSixteenAllowedCharacters) {
  for (int n = 1; n <= kCityCount; ++n) {
    const std::string_view name = table_.names[N(n)];
    EXPECT_GE(name.size(), 4u) << n;
    EXPECT_LE(name.size(), 16u) << n;
    EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ .-"),
              std::string_view::npos)
        << n << " \"" << name << "\"";
  }
  EXPECT_EQ(table_.names[75], "COLORADO SPRINGS");
  EXPECT_EQ(table_.names[75].size(), 16u);
}

// The lookup relies on the order; only the two stray rows break it.
TEST_F(FilledTable, NamesAscendBytewiseButTheTwoStrayRows) {
  std::string_view previous;
  for (int n = 1; n <= kCityCount; ++n) {
    if (n == 154 || n == 289) continue;
    const std::string_view name = table_.names[N(n)];
    EXPECT_LE(previous, name) << n;
    previous = name;
  }
  EXPECT_LT(table_.names[154], table_.names[153]);
  EXPECT_LT(table_.names[289], table_.names[288]);
}

// Twelve names occur twice, on neighbouring rows. ROME is one place twice;
// every other pair is two coordinate pairs.
TEST_F(FilledTable, RepeatedNamesAreNeighbours) {
  std::set<std::string_view> seen;
  int repeats = 0;
  for (int n = 1; n <= kCityCount; ++n) {
    if (!seen.insert(table_.names[N(n)]).second) {
      ++repeats;
      ASSERT_EQ(table_.names[N(n - 1)], table_.names[N(n)]) << n;
      const bool same_place =
          table_.latitudes[N(n - 1)] == table_.latitudes[N(n)] &&
          table_.longitudes[N(n - 1)] == table_.longitudes[N(n)];
      EXPECT_EQ(same_place, table_.names[N(n)] == "ROME") << n;
    }
  }
  EXPECT_EQ(repeats, 12);
}

TEST(CityList, CoordinateTextsHaveTheStoredForm) {
  for (const CityListRow& row : CityListRows()) {
    EXPECT_TRUE(HasStoredForm(row.latitude)) << row.latitude;
    EXPECT_TRUE(HasStoredForm(row.longitude)) << row.longitude;
  }
}

TEST(CityList, StoredFormCheckRejectsOtherForms) {
  for (const char* text : {"0", "-.14", "165.417", "-8.55", "36", "-1"}) {
    EXPECT_TRUE(HasStoredForm(text)) << text;
  }
  for (const char* text : {"", "-", ".", "1.", "+1.5", "1e5", "1234", "1.23456",
                           " 12", "12 ", "1.2.3", "--1", "1-"}) {
    EXPECT_FALSE(HasStoredForm(text)) << '"' << text << '"';
  }
}

// Each distinct text is stored once: the 1011 items hold 997 texts, and
// items with the same text point at the same characters.
TEST(CityList, EachDistinctTextIsStoredOnce) {
  std::set<std::string_view> texts;
  std::set<const char*> copies;
  for (const CityListRow& row : CityListRows()) {
    for (const char* item : {row.name, row.latitude, row.longitude}) {
      texts.insert(item);
      copies.insert(item);
    }
  }
  EXPECT_EQ(CityListRows().size() * 3, kCityListItems);
  EXPECT_EQ(texts.size(), 997u);
  EXPECT_EQ(copies.size(), 997u);
}

TEST(CityListReader, TakesNameLatitudeLongitudeInRowOrder) {
  CityListReader reader;
  const auto rows = CityListRows();
  for (const CityListRow& row : rows) {
    EXPECT_EQ(reader.TakeStoredText(), row.name);
    // ParseNumber's one rounding to extended precision is the nearest long
    // double, as strtold gives it.
    EXPECT_EQ(reader.TakeStoredNumber(), std::strtold(row.latitude, nullptr))
        << row.latitude;
    EXPECT_EQ(reader.TakeStoredNumber(), std::strtold(row.longitude, nullptr))
        << row.longitude;
  }
}

TEST(CityListReader, NumberIsTheExtendedValueNotYetASingle) {
  CityListReader reader;
  reader.TakeStoredText();  // ABILENE
  const long double latitude = reader.TakeStoredNumber();
  EXPECT_EQ(latitude, 324514.0L / 10000.0L);
  EXPECT_NE(latitude, static_cast<long double>(static_cast<float>(latitude)));
}

TEST(CityListReader, TextAndNumberTakesShareOnePosition) {
  CityListReader reader;
  EXPECT_EQ(reader.TakeStoredText(), "ABILENE");
  EXPECT_EQ(reader.TakeStoredText(), "32.4514");
  EXPECT_EQ(reader.TakeStoredNumber(), std::strtold("99.7308", nullptr));
  EXPECT_EQ(reader.TakeStoredText(), "ACAPULCO");
}

}  // namespace
}  // namespace airdist
