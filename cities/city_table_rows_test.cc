// The rows of the filled table: the documented rows kept to the letter,
// each coordinate the single nearest its text, the signs, the ranges, and
// the names, their characters and their order.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>

#include "cities/city_list.h"
#include "cities/city_table.h"
#include "cities/name_index.h"
#include "support/run_time_error.h"
#include "testing/cities/filled_table_fixture.h"

namespace airdist {
namespace {

const std::set<int> kEastRows = {
    3,   10,  12,  15,  24,  31,  32,  42,  46,  50,  54,  57,  107,
    117, 133, 147, 148, 159, 173, 193, 198, 199, 213, 216, 218, 220,
    223, 233, 251, 252, 275, 279, 291, 293, 299, 300, 304, 315, 337};
const std::set<int> kSouthRows = {46,  57,  126, 148, 162, 190,
                                  223, 238, 246, 268, 269, 293};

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

}  // namespace
}  // namespace airdist
