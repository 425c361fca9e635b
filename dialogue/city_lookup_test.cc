#include "dialogue/city_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/run_time_error.h"
#include "testing/console/recording_sink.h"
#include "testing/console/screen_model.h"
#include "testing/console/scripted_keys.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

// The lookup on the real table, with `answer` typed at the choice prompt
// if it comes. The cursor stands at the start of a line, as after the
// prompt that read the text.
class CityLookupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetArithmetic();
    ReserveCityTable(table_);
    FillCityTable(table_, letter_index_);
  }

  int16_t Lookup(const Text& typed, std::string_view answer = "") {
    ScriptedKeys keys(answer);
    ConsoleOutput out(sink_);
    ConsoleInput in(out, keys);
    const std::optional<int16_t> number =
        CityLookup(table_, letter_index_, out, in).LookupCity(typed);
    EXPECT_TRUE(number.has_value()) << "the input ended at the choice";
    return number.value_or(0);
  }

  // The error that the lookup raises, or a number 0 when none.
  RunTimeError LookupError(const Text& typed, std::string_view answer = "") {
    try {
      Lookup(typed, answer);
    } catch (const RunTimeError& error) {
      return error;
    }
    return RunTimeError{0, ErrorPosition::kLookupLetter};
  }

  // The screen the lookup left.
  ScreenModel Screen() const {
    ScreenModel screen;
    screen.Play(sink_.bytes());
    return screen;
  }

  const std::string& bytes() const { return sink_.bytes(); }

  static CityTable table_;
  static LetterIndex letter_index_;
  RecordingSink sink_;
};
CityTable CityLookupTest::table_;
LetterIndex CityLookupTest::letter_index_{};

// Where an entry " n NAME" of a letter listing stands: row and column,
// both from 0; the column is kNoRow when it is not on the screen.
struct Place {
  size_t row;
  size_t column;
  bool operator==(const Place&) const = default;
};

Place PlaceOf(const ScreenModel& screen, const std::string& entry) {
  for (size_t row = 0; row < screen.RowCount(); ++row) {
    const std::string line = screen.Row(row);
    const size_t at = (line + ' ').find(entry + ' ');
    if (at != std::string::npos) return {row, at};
  }
  return {ScreenModel::kNoRow, ScreenModel::kNoRow};
}

// The entry of city n stands at column 1 for n mod 3 = 1, 24 for 2 and 48
// for 0, whatever the block's first number; the first entry always stands
// at column 1.
TEST_F(CityLookupTest, LetterListingTabsToColumns1_24And48) {
  struct Case {
    const char* letter;
    const char* entry;
    Place place;
  };
  const Case cases[] = {
      {"A", " 1 ABILENE", {0, 0}},      {"A", " 2 ACAPULCO", {0, 23}},
      {"A", " 3 ADDIS ABABA", {0, 47}}, {"A", " 4 AKRON", {1, 0}},
      {"A", " 19 AUSTIN", {6, 0}},      {"N", " 194 NASHVILLE", {0, 0}},
      {"N", " 195 NASSAU", {0, 47}},    {"N", " 196 NATCHEZ", {1, 0}},
      {"Q", " 237 QUEBEC", {0, 0}},     {"Q", " 238 QUITO", {1, 0}},
      {"Z", " 336 ZANESVILLE", {0, 0}}, {"Z", " 337 ZURICH", {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    sink_.Clear();
    EXPECT_EQ(Lookup(c.letter, "0\n"), 0);
    const ScreenModel screen = Screen();
    EXPECT_EQ(screen.fault(), "");
    EXPECT_EQ(PlaceOf(screen, c.entry), c.place);
  }
}

// After the last entry the cursor stays where its tab left it; the choice
// then begins on a line of its own.
TEST_F(CityLookupTest, TheChoiceFollowsTheListingOnANewLine) {
  EXPECT_EQ(Lookup("Z", "337\n"), 337);
  EXPECT_EQ(bytes(), " 336 ZANESVILLE\r\n 337 ZURICH" + std::string(12, ' ') +
                         "\r\n" + kChooseShown + "337\r\n");
}

TEST_F(CityLookupTest, AnEmptyBlockListsNothing) {
  EXPECT_EQ(Lookup("X", "0\n"), 0);
  EXPECT_EQ(bytes(), "\r\n" + kChooseShown + "0\r\n");
}

// The input's end at the choice, with nothing typed: no number, and
// nothing printed after the prompt (not even its line's end).
TEST_F(CityLookupTest, TheInputEndingAtTheChoiceChoosesNothing) {
  ScriptedKeys keys("");
  ConsoleOutput out(sink_);
  ConsoleInput in(out, keys);
  EXPECT_EQ(CityLookup(table_, letter_index_, out, in).LookupCity("NEW YORK"),
            std::nullopt);
  EXPECT_EQ(bytes(),
            " 202          NEW YORK JFK\r\n 203          NEW YORK LGA"
            "\r\n\r\n" +
                kChooseShown);
}

// Each match: the number item, the zone step to column 15, the name.
TEST_F(CityLookupTest, OneMatchIsTakenWithoutAQuestion) {
  EXPECT_EQ(Lookup("LONDON"), 167);
  EXPECT_EQ(bytes(), " 167          LONDON\r\n");
}

TEST_F(CityLookupTest, SeveralMatchesAreListedThenChosenFrom) {
  EXPECT_EQ(Lookup("NEW YORK", "203\n"), 203);
  EXPECT_EQ(bytes(),
            " 202          NEW YORK JFK\r\n 203          NEW YORK LGA"
            "\r\n\r\n" +
                kChooseShown + "203\r\n");
}

TEST_F(CityLookupTest, NoMatchListsTheWholeBlock) {
  EXPECT_EQ(Lookup("QUEENS", "238\n"), 238);
  EXPECT_EQ(bytes(), " 237 QUEBEC\r\n 238 QUITO" + std::string(13, ' ') +
                         "\r\n" + kChooseShown + "238\r\n");
}

// The number typed is rounded, ties to even, and returned as it is,
// whatever was listed; only a number above the last city is cut to 0, so
// that no caller reads past the table.
TEST_F(CityLookupTest, TheChoiceIsAnyNumberUpToTheLastCity) {
  struct Case {
    const char* answer;
    int16_t result;
  };
  const Case cases[] = {
      {"5\n", 5},   {"337\n", 337}, {"337.4\n", 337}, {"337.5\n", 0},
      {"338\n", 0}, {"32767\n", 0}, {"-3\n", -3},     {"-32768.5\n", -32768},
      {"2.5\n", 2}, {"0.6\n", 1},   {"12ABC\n", 12},  {"PARIS\n", 0},
      {"\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(Lookup("X", c.answer), c.result);
  }
}

// A text that does not begin with a letter A to Z has an empty block: the
// codes next to the letters reach neither entry 0 nor one past entry 26.
TEST_F(CityLookupTest, ATextThatIsNoLetterHasNoCities) {
  for (const char* typed : {"@", "[", "1", "#ABC", " LONDON", "~", "`"}) {
    SCOPED_TRACE(typed);
    sink_.Clear();
    EXPECT_EQ(Lookup(typed, "5\n"), 5);
    EXPECT_EQ(bytes(), "\r\n" + kChooseShown + "5\r\n");
  }
}

TEST_F(CityLookupTest, ErrorsAndTheirPositions) {
  struct Case {
    const char* typed;
    const char* answer;
    int number;
    ErrorPosition position;
  };
  const Case cases[] = {
      {"", "", kIllegalArgument, ErrorPosition::kLookupLetter},
      {"Z", "40000\n", kOverflow, ErrorPosition::kChooseCityNumber},
      {"NEW", "32767.5\n", kOverflow, ErrorPosition::kChooseCityNumber},
      {"X", "-32768.6\n", kOverflow, ErrorPosition::kChooseCityNumber},
      {"X", "1E10\n", kOverflow, ErrorPosition::kChooseCityNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + c.answer);
    const RunTimeError error = LookupError(c.typed, c.answer);
    EXPECT_EQ(error.number, c.number);
    EXPECT_EQ(error.position, c.position);
  }
}

}  // namespace
}  // namespace airdist
