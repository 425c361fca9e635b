// The built-in city list: its texts in their stored form, each stored
// once, and the reader that takes them in row order.
#include "cities/city_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string_view>

namespace airdist {
namespace {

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
