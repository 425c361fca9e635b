#include "places/city_resolver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "places/nearest_names.h"
#include "places/position_text.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

struct Case {
  const char* name;  // of the test
  std::string text;
  int number;         // the row, or 0
  std::string error;  // when not found
};

class ResolveTest : public testing::TestWithParam<Case> {};

TEST_P(ResolveTest, GivesTheRowOrTheMessage) {
  const CityResolver resolver(FilledTable());
  const Resolution resolved = resolver.Resolve(GetParam().text);
  EXPECT_EQ(resolved.number, GetParam().number);
  EXPECT_EQ(resolved.status.message(), GetParam().error);
  EXPECT_EQ(resolver.Find(GetParam().text), GetParam().number);
}

// Find, the batch's way, gives Resolve's city for every beginning of every
// name (the exact names among them), in either case and with blanks, and
// for numbers in and out of the table.
TEST(FindTest, AgreesWithResolve) {
  const CityTable& table = FilledTable();
  const CityResolver resolver(table);
  std::vector<std::string> texts = {"",  " ",   "#",    "#0",
                                    "0", "338", "#12x", std::string(40, 'A')};
  for (int n = 1; n <= 400; n += 7) texts.push_back(std::to_string(n));
  for (size_t n = 0; n < table.names.size(); ++n) {
    const std::string_view name = table.names[n];
    for (size_t size = 1; size <= name.size(); ++size) {
      const std::string prefix(name.substr(0, size));
      std::string lower = prefix;
      for (char& c : lower) c = static_cast<char>(std::tolower(c));
      texts.insert(texts.end(), {prefix, lower, " " + lower + "\t",
                                 prefix + "X", prefix + " "});
    }
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(resolver.Find(text), resolver.Resolve(text).number) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolveTest,
    testing::Values(
        // Numbers, with or without "#".
        Case{"Number", "167", 167, ""}, Case{"Hash", "#167", 167, ""},
        Case{"FirstAndLast", " 1", 1, ""}, Case{"Last", "#337 ", 337, ""},
        Case{"LeadingZeros", "0218", 218, ""},
        Case{"Zero", "0", 0, "no city '0'; the numbers are 1 to 337"},
        Case{"PastTheTable", "#338", 0,
             "no city '#338'; the numbers are 1 to 337"},
        Case{"HugeNumber", "99999999999999999999", 0,
             "no city '99999999999999999999'; the numbers are 1 to 337"},
        Case{"HashAlone", "#", 0, "no city '#'"},
        Case{"NotAWholeNumber", "16.7", 0, "no city '16.7'"},
        // Exact names, any case, blanks around them dropped.
        Case{"Exact", "LONDON", 167, ""}, Case{"LowerCase", "london", 167, ""},
        Case{"BlanksAndTabs", " \tLonDon \t", 167, ""},
        Case{"ExactBeforePrefix", "PORTLAND", 230, ""},
        Case{"FiledUnderAnotherLetter", "petersburg", 289, ""},
        Case{"DataLancaster", "DATA", 154, ""},
        // Identical rows are one; the first is taken.
        Case{"IdenticalRows", "ROME", 251, ""},
        Case{"IdenticalRowsByPrefix", "ROM", 251, ""},
        Case{"SharedNameOtherCoordinates", "cedar rapids", 0,
             "'cedar rapids' matches 2 cities: 62 CEDAR RAPIDS "
             "(41.9669,-91.6647), 63 CEDAR RAPIDS (41.8844,-91.7086); give a "
             "number"},
        Case{"SharedNameReno", "RENO", 0,
             "'RENO' matches 2 cities: 243 RENO (39.5242,-119.811), 244 RENO "
             "(39.4978,-119.768); give a number"},
        // Prefixes.
        Case{"UniquePrefix", "NEWA", 204, ""},
        Case{"PrefixWithBlank", "NEW YORK J", 202, ""},
        Case{"AmbiguousPrefix", "NEW", 0,
             "'NEW' matches 8 cities: 197 NEW BEDFORD, 198 NEW DELHI "
             "(28.6167,77.2167), 199 NEW DELHI (28.6333,77.2), 200 NEW HAVEN, "
             "201 NEW ORLEANS, 202 NEW YORK JFK, 203 NEW YORK LGA, 204 NEWARK; "
             "give a number"},
        Case{"MoreThanTwentyCandidates", "s", 0,
             "'s' matches 42 cities: 253 SACREMENTO, 254 SAGINAW, 255 SALEM "
             "OR, 256 SALINA, 257 SALT LAKE CITY, 258 SAN ANGELO, 259 SAN "
             "ANTONIO, 260 SAN BERNADINO, 261 SAN DIEGO, 262 SAN FRANCISCO, "
             "263 SAN JOSE, 264 SAN JUAN, 265 SAN SALVADOR, 266 SANTA "
             "BARBABRA, 267 SANTA FE, 268 SANTIAGO, 269 SAO PAULA, 270 "
             "SARASOTA, 271 SAVANNAH, 272 SCHENECTADY and 22 more; give a "
             "number"},
        // Nothing matches: the nearest names, when near enough.
        Case{"Suggestion", "MONTEVIDEU", 0,
             "no city 'MONTEVIDEU'; did you mean 190 MONTIVIDEO?"},
        Case{"SwappedLetters", "LODNON", 0,
             "no city 'LODNON'; did you mean 167 LONDON?"},
        Case{"SuggestsBothOfAName", "CEDER RAPIDS", 0,
             "no city 'CEDER RAPIDS'; did you mean 62 CEDAR RAPIDS "
             "(41.9669,-91.6647), 63 CEDAR RAPIDS (41.8844,-91.7086)?"},
        Case{"SlipInABeginning", "NEW YROK", 0,
             "no city 'NEW YROK'; did you mean 202 NEW YORK JFK, 203 NEW "
             "YORK LGA?"},
        Case{"TwoSlipsInEight", "ATLANTIS", 0,
             "no city 'ATLANTIS'; did you mean 16 ATLANTA?"},
        Case{"TooFarForASuggestion", "GOTHAM CITY", 0, "no city 'GOTHAM CITY'"},
        Case{"TooShortForASuggestion", "XY", 0, "no city 'XY'"},
        Case{"LongerThanTheName", "ABILENE TEXAS", 0,
             "no city 'ABILENE TEXAS'"},
        // What the message quotes is made safe to print.
        Case{"ControlBytesEscaped", "LON\x1b[2J\x01", 0,
             "no city 'LON\\x1B[2J\\x01'"},
        Case{"Empty", "  ", 0, "no city given (an empty name)"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(ResolveTest, LongTextIsCutInTheMessage) {
  const CityResolver resolver(FilledTable());
  const Resolution resolved = resolver.Resolve(std::string(100, 'Q'));
  EXPECT_EQ(resolved.status.message(),
            "no city '" + std::string(60, 'Q') + "...'");
}

TEST(ResolveTest, EveryRowIsFoundByItsNumberAndUniqueNames) {
  const CityResolver resolver(FilledTable());
  for (int16_t n = 1; n <= kCityCount; ++n) {
    EXPECT_EQ(resolver.Resolve(std::to_string(n)).number, n);
    const Resolution by_name =
        resolver.Resolve(FilledTable().names[static_cast<size_t>(n)]);
    if (by_name.number != 0) {
      EXPECT_EQ(FilledTable().names[static_cast<size_t>(by_name.number)],
                FilledTable().names[static_cast<size_t>(n)]);
    }
  }
}

TEST(WithPrefixTest, TableOrderAnyCase) {
  const CityResolver resolver(FilledTable());
  EXPECT_EQ(resolver.WithPrefix(" new y"), (std::vector<int16_t>{202, 203}));
  EXPECT_EQ(resolver.WithPrefix("Z"), (std::vector<int16_t>{336, 337}));
  EXPECT_EQ(resolver.WithPrefix("").size(), 337u);
  EXPECT_TRUE(resolver.WithPrefix("XQ").empty());
}

TEST(AlignmentDistanceTest, CountsEachEditOnce) {
  EXPECT_EQ(AlignmentDistance("", ""), 0u);
  EXPECT_EQ(AlignmentDistance("ROME", ""), 4u);
  EXPECT_EQ(AlignmentDistance("ROME", "ROMA"), 1u);
  EXPECT_EQ(AlignmentDistance("LODNON", "LONDON"), 1u);  // a swap
  EXPECT_EQ(AlignmentDistance("PARS", "PARIS"), 1u);
  EXPECT_EQ(AlignmentDistance("KITTEN", "SITTING"), 3u);
  EXPECT_EQ(AlignmentDistance("CA", "ABC"), 3u);  // no edit twice
}

// However long the route, what is said of its names given apart stays
// short: five runs at most, the example cut after twenty cities.
TEST(SplitNamesTest, StaysShortForALongRoute) {
  const CityResolver resolver(FilledTable());
  std::vector<std::string> words;
  for (int i = 0; i < 1000; ++i) {
    words.push_back("new");
    words.push_back("york");
    words.push_back("j");
  }
  const std::vector<std::string> messages = resolver.SplitNames(words);
  ASSERT_EQ(messages.size(), 5u);
  std::string example = "airdist";
  for (int i = 0; i < 20; ++i) example += " 'NEW YORK JFK'";
  EXPECT_EQ(messages[0],
            "'new york j' is one name: quote it, as in " + example + " ...");
}

// Every name that rows of other positions share: its message lists each
// row with its position, which read back as a place is that row's.
TEST(CityResolverTest, SharedNamesListEachRowWithItsPosition) {
  const CityTable& table = LoadBuiltInCities().table;
  const CityResolver resolver(table);
  int shared_names = 0;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const std::string name(table.names[static_cast<size_t>(n)]);
    const Resolution resolved = resolver.Resolve(name);
    if (resolved.number != 0) continue;
    if (resolver.WithPrefix(name).front() == n) ++shared_names;
    const std::string listed = std::to_string(n) + " " + name + " (" +
                               PositionName(table.Record(n)) + ")";
    EXPECT_NE(resolved.status.message().find(listed), std::string::npos)
        << resolved.status.message();
    const PositionReading back = ReadPosition(PositionName(table.Record(n)));
    EXPECT_EQ(back.place.latitude, table.latitudes[static_cast<size_t>(n)]);
    EXPECT_EQ(back.place.longitude, table.longitudes[static_cast<size_t>(n)]);
  }
  EXPECT_EQ(shared_names, 11);  // the twelve shared, but for the two ROMEs
}

}  // namespace
}  // namespace airdist
