#include "places/city_aliases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cities/city_table.h"
#include "places/city_resolver.h"

namespace airdist {
namespace {

const CityTable& Table() { return LoadBuiltInCities().table; }

std::vector<int16_t> RowsWhere(bool (*keep)(std::string_view name,
                                            std::string_view text),
                               std::string_view text) {
  std::vector<int16_t> rows;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    if (keep(Table().names[static_cast<size_t>(n)], text)) rows.push_back(n);
  }
  return rows;
}

// What the table's names alone make of `upper`, as the resolver did
// before any alias: the row, or 0 for none or several.
int16_t ByNamesAlone(std::string_view upper) {
  std::vector<int16_t> rows = RowsWhere(
      [](std::string_view name, std::string_view text) { return name == text; },
      upper);
  if (rows.empty()) {
    rows =
        RowsWhere([](std::string_view name,
                     std::string_view text) { return name.starts_with(text); },
                  upper);
  }
  if (rows.empty()) return 0;
  for (const int16_t n : rows) {
    if (Table().Record(n).name != Table().Record(rows[0]).name ||
        Table().latitudes[static_cast<size_t>(n)] !=
            Table().latitudes[static_cast<size_t>(rows[0])] ||
        Table().longitudes[static_cast<size_t>(n)] !=
            Table().longitudes[static_cast<size_t>(rows[0])]) {
      return 0;
    }
  }
  return rows[0];
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(c));
  return lower;
}

// Every beginning of every name, in either case, means what the names
// alone make of it: no alias changes a text that the table's names claim,
// found or ambiguous.
TEST(CityAliasesTest, EveryPrefixOfEveryNameKeepsItsMeaning) {
  const CityResolver resolver(Table());
  size_t prefixes = 0;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const std::string_view name = Table().names[static_cast<size_t>(n)];
    for (size_t size = 1; size <= name.size(); ++size) {
      const std::string_view prefix = name.substr(0, size);
      // Blanks around a text are not part of it.
      const int16_t expected = ByNamesAlone(TrimBlanks(prefix));
      for (const std::string& text : {std::string(prefix), Lower(prefix)}) {
        const Resolution got = resolver.Resolve(text);
        ASSERT_EQ(got.number, expected) << text;
        if (expected == 0) {
          EXPECT_NE(got.status.message().find(" matches "), std::string::npos)
              << text << ": " << got.status.message();
        }
        EXPECT_EQ(resolver.Find(text), expected) << text;
        ++prefixes;
      }
    }
  }
  EXPECT_GT(prefixes, 5000u);
}

// Each alias reaches its row, alone, and is neither a name nor a
// beginning of one (it would be dead); each is a usual spelling, which
// the table does not have.
TEST(CityAliasesTest, EachAliasReachesItsRowAndNoNameClaimsIt) {
  const CityResolver resolver(Table());
  for (const CityAlias& alias : CityAliases()) {
    SCOPED_TRACE(std::string(alias.alias));
    EXPECT_EQ(ByNamesAlone(alias.alias), 0);
    EXPECT_TRUE(resolver.WithPrefix(alias.alias).empty());
    const std::vector<int16_t> rows = resolver.WithPrefix(alias.name);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Table().names[static_cast<size_t>(rows[0])], alias.name);
    EXPECT_EQ(resolver.Resolve(alias.alias).number, rows[0]);
    EXPECT_EQ(resolver.Resolve(Lower(alias.alias)).number, rows[0]);
  }
}

TEST(CityAliasesTest, BeginningsOfAliases) {
  const CityResolver resolver(Table());
  struct Case {
    const char* text;
    int16_t number;
    const char* message;
  };
  const Case cases[] = {
      {"brussels", 50, ""},
      {"  Sacra ", 253, ""},
      {"sao paulo", 269, ""},
      {"WILKES-B", 324, ""},
      {"saint petersburg", 289, ""},
      // The table's names first: MONTE begins MONTERREY; SA, 42 names.
      {"MONTE", 188, ""},
      {"MONTEV", 190, ""},
      {"st p", 0,
       "'st p' matches 2 cities: 288 ST. PAUL, 289 PETERSBURG; give a "
       "number"},
      {"fort w", 0,
       "'fort w' matches 2 cities: 110 FT. WAYNE, 111 FT. WORTH; give a "
       "number"},
      {"SAOPAULO", 0, nullptr},
  };
  for (const Case& c : cases) {
    const Resolution got = resolver.Resolve(c.text);
    EXPECT_EQ(got.number, c.number) << c.text;
    if (c.message != nullptr && c.number == 0) {
      EXPECT_EQ(got.status.message(), c.message);
    }
  }
  EXPECT_EQ(Table().names[188], "MONTERREY");
}

}  // namespace
}  // namespace airdist
