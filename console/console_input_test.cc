#include "console/console_input.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

using Kind = Key::Kind;

const Key kBackspace{Kind::kBackspace, 0};
const Key kEscape{Kind::kEscape, 0};
const Key kEnter{Kind::kEnter, 0};
const Key kIgnored{Kind::kIgnored, 0};
const Key kEnd{Kind::kEndOfInput, 0};
const Key kResumed{Kind::kResumed, 0};

// ConsoleOutput's step back from the first column of a line.
constexpr std::string_view kUpToLastColumn = "\x1b[A\x1b[80G";

// Plays a script of keys, then the end of input for ever.
class KeyScript : public KeySource {
 public:
  Key NextKey() override {
    if (next_ == script_.size()) return kEnd;
    return script_[next_++];
  }

  void Type(std::string_view chars) {
    for (char c : chars) script_.push_back(Key{Kind::kCharacter, c});
  }
  void Press(Key key) { script_.push_back(key); }

 private:
  std::vector<Key> script_;
  size_t next_ = 0;
};

class ConsoleInputTest : public ::testing::Test {
 protected:
  // The bytes that one prompt and its entry put on the screen.
  std::string Read(std::string_view prompt, bool withQuestionMark = false) {
    sink_.Clear();
    EXPECT_TRUE(in_.PromptAndRead(prompt, withQuestionMark));
    return sink_.bytes();
  }

  // Reads a line typed as `chars` and Enter at an empty prompt.
  void Answer(std::string_view chars) {
    keys_.Type(chars);
    keys_.Press(kEnter);
    Read("");
  }

  RecordingSink sink_;
  ConsoleOutput out_{sink_};
  KeyScript keys_;
  ConsoleInput in_{out_, keys_};
};

TEST_F(ConsoleInputTest, EchoesTheTypedCharactersAndEndsTheLine) {
  keys_.Type("Paris");
  keys_.Press(kEnter);
  EXPECT_EQ(Read("TYPE IN CITY OF ORIGIN "),
            "TYPE IN CITY OF ORIGIN Paris\r\n");
  EXPECT_EQ(in_.TakeTextField(), "Paris");
  EXPECT_EQ(out_.CursorColumn(), 0);
}

TEST_F(ConsoleInputTest, QuestionMarkAndBlankFollowThePrompt) {
  keys_.Type("3");
  keys_.Press(kEnter);
  EXPECT_EQ(Read("ENTER 0, TO QUIT", true), "ENTER 0, TO QUIT? 3\r\n");
}

TEST_F(ConsoleInputTest, EmptyAnswerStillEndsTheLine) {
  keys_.Press(kEnter);
  EXPECT_EQ(Read("RUN AGAIN? "), "RUN AGAIN? \r\n");
  EXPECT_EQ(in_.TakeTextField(), "");
}

TEST_F(ConsoleInputTest, PromptWrapsWhereTheCursorStands) {
  out_.WriteText(std::string(70, 'x'));
  keys_.Press(kEnter);
  EXPECT_EQ(Read("ABCDEFGHIJKLMNO"), "ABCDEFGHIJ\r\nKLMNO\r\n");
}

TEST_F(ConsoleInputTest, BackspaceErasesTheLastCharacter) {
  keys_.Type("AB");
  keys_.Press(kBackspace);
  keys_.Type("C");
  keys_.Press(kEnter);
  EXPECT_EQ(Read("? "), "? AB\b \bC\r\n");
  EXPECT_EQ(in_.TakeTextField(), "AC");
}

TEST_F(ConsoleInputTest, NothingHeldLeavesThePromptUntouched) {
  keys_.Press(kBackspace);
  keys_.Press(kEscape);
  keys_.Press(kBackspace);
  keys_.Type("A");
  keys_.Press(kBackspace);
  keys_.Press(kBackspace);
  keys_.Press(kEnter);
  EXPECT_EQ(Read("X? "), "X? A\b \b\r\n");
  EXPECT_EQ(in_.TakeTextField(), "");
}

TEST_F(ConsoleInputTest, EscapeErasesEverythingLastFirst) {
  keys_.Type("ABC");
  keys_.Press(kEscape);
  keys_.Type("D");
  keys_.Press(kEnter);
  EXPECT_EQ(Read("P "), "P ABC\b \b\b \b\b \bD\r\n");
  EXPECT_EQ(in_.TakeTextField(), "D");
}

TEST_F(ConsoleInputTest, IgnoredKeysDoNothing) {
  keys_.Type("A");
  keys_.Press(kIgnored);
  keys_.Press(Key{Kind::kCharacter, '\t'});
  keys_.Press(Key{Kind::kCharacter, 127});
  keys_.Type("B");
  keys_.Press(kEnter);
  EXPECT_EQ(Read(""), "AB\r\n");
  EXPECT_EQ(in_.TakeTextField(), "AB");
}

TEST_F(ConsoleInputTest, TheLineHoldsAtMost255Characters) {
  keys_.Type(std::string(255, 'A'));
  keys_.Type("BB");
  keys_.Press(kBackspace);
  keys_.Type("C");
  keys_.Press(kEnter);
  const std::string bytes = Read("");
  EXPECT_EQ(in_.TakeTextField(), std::string(254, 'A') + "C");
  EXPECT_EQ(bytes.find('B'), std::string::npos);
  // 255 characters from column 0 end at column 15 of the fourth line.
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "\b \bC\r\n");
}

TEST_F(ConsoleInputTest, EscapeBringsTheCursorBackAfterThePrompt) {
  keys_.Type(std::string(255, 'A'));
  keys_.Press(kEscape);
  keys_.Press(kEnd);
  EXPECT_FALSE(in_.PromptAndRead("PROMPT ", false));
  EXPECT_EQ(in_.TakeTextField(), "");
  EXPECT_EQ(out_.CursorRow(), 0);
  EXPECT_EQ(out_.CursorColumn(), 7);
}

TEST_F(ConsoleInputTest, BackspaceStepsBackAcrossAWrappedLine) {
  keys_.Type(std::string(73, 'A'));  // fills the line after the prompt
  keys_.Press(kBackspace);
  keys_.Type("Z");
  keys_.Press(kEnter);
  const std::string expected = "ORIGIN " + std::string(73, 'A') + "\r\n" +
                               std::string(kUpToLastColumn) + " \r\n" +
                               std::string(kUpToLastColumn) + "Z\r\n\r\n";
  EXPECT_EQ(Read("ORIGIN "), expected);
  EXPECT_EQ(in_.TakeTextField(), std::string(72, 'A') + "Z");
}

TEST_F(ConsoleInputTest, ResumedShowsTheEntryAgainOnANewLine) {
  keys_.Type("LON");
  keys_.Press(kResumed);
  keys_.Type("DON");
  keys_.Press(kEnter);
  EXPECT_EQ(Read("ORIGIN", true), "ORIGIN? LON\r\nORIGIN? LONDON\r\n");
  EXPECT_EQ(in_.TakeTextField(), "LONDON");
}

TEST_F(ConsoleInputTest, ResumedWithNothingHeldShowsThePrompt) {
  keys_.Press(kResumed);
  keys_.Press(kResumed);
  keys_.Press(kEnter);
  EXPECT_EQ(Read("RUN AGAIN? "),
            "RUN AGAIN? \r\nRUN AGAIN? \r\nRUN AGAIN? \r\n");
}

// The cursor is where the shown entry ends, so erasing steps back across
// the wrap of the line shown again, and later output starts from there.
TEST_F(ConsoleInputTest, ResumedKeepsTheCursorTrueAcrossAWrap) {
  keys_.Type(std::string(75, 'A'));  // the prompt and 73 fill a line
  keys_.Press(kResumed);
  keys_.Press(kBackspace);
  keys_.Press(kBackspace);
  keys_.Press(kBackspace);
  keys_.Press(kEnd);
  const std::string bytes = Read("ORIGIN ");
  const std::string shown = "ORIGIN " + std::string(73, 'A') + "\r\nAA";
  EXPECT_EQ(bytes, shown + "\r\n" + shown + "\b \b\b \b" +
                       std::string(kUpToLastColumn) + " \r\n" +
                       std::string(kUpToLastColumn) + "\r\n");
  EXPECT_EQ(in_.TakeTextField(), std::string(72, 'A'));
  EXPECT_EQ(out_.CursorColumn(), 0);
  EXPECT_EQ(out_.CursorRow(), 3);
}

TEST_F(ConsoleInputTest, EndOfInputAfterCharactersActsAsEnter) {
  keys_.Type("AB");
  EXPECT_EQ(Read("Q "), "Q AB\r\n");
  EXPECT_EQ(in_.TakeTextField(), "AB");
  sink_.Clear();
  EXPECT_FALSE(in_.PromptAndRead("NEXT", true));
  EXPECT_EQ(sink_.bytes(), "NEXT? ");
}

TEST_F(ConsoleInputTest, EndOfInputWithNothingHeldPrintsNoNewLine) {
  keys_.Type("AB");
  keys_.Press(kBackspace);
  keys_.Press(kBackspace);
  EXPECT_FALSE(in_.PromptAndRead("Q ", false));
  EXPECT_EQ(sink_.bytes(), "Q AB\b \b\b \b");
  EXPECT_EQ(out_.CursorColumn(), 2);
}

TEST_F(ConsoleInputTest, EachPromptReplacesTheLine) {
  Answer("A,B");
  EXPECT_EQ(in_.TakeTextField(), "A");
  Answer("C");
  EXPECT_EQ(in_.TakeTextField(), "C");
  EXPECT_EQ(in_.TakeTextField(), "");
}

TEST_F(ConsoleInputTest, TextFields) {
  struct Case {
    const char* typed;
    const char* first;
    const char* second;  // the field after it
  };
  const Case cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {"PARIS", "PARIS", ""},
      {"   PARIS", "PARIS", ""},
      {"PARIS  ", "PARIS  ", ""},
      {"NEW YORK, NY", "NEW YORK", "NY"},
      {"NEW YORK  , NY", "NEW YORK  ", "NY"},
      {",X", "", "X"},
      {"A,,C", "A", ""},
      {"A\"B\",C", "A\"B\"", "C"},
      {"\"NEW YORK, NY\"X", "NEW YORK, NY", "X"},
      {"  \"NEW YORK, NY\"  , X", "NEW YORK, NY", "X"},
      {"\"A\",,C", "A", ""},
      {"\"A\" B, C", "A", "B"},
      {"\"\"", "", ""},
      {"\"PARIS", "PARIS", ""},
      {"\"PAR, IS  ", "PAR, IS  ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed: ") + c.typed);
    Answer(c.typed);
    EXPECT_EQ(in_.TakeTextField(), c.first);
    EXPECT_EQ(in_.TakeTextField(), c.second);
  }
}

TEST_F(ConsoleInputTest, NumberFields) {
  struct Case {
    const char* typed;
    long double value;
    const char* rest;  // the text field left after the number
  };
  const Case cases[] = {
      {"", 0, ""},           {"3", 3, ""},
      {"  12  ", 12, ""},    {"3,5", 3, "5"},
      {"3  ,  5", 3, "5"},   {"3,,5", 3, ""},
      {"2.5", 2.5L, ""},     {"&H10", 16, ""},
      {"PARIS", 0, "PARIS"}, {"12ABC", 12, "ABC"},
      {"5E", 0, "5E"},       {"- 5", 0, "- 5"},
      {"1E2 X", 100, "X"},   {"-.14, 7", -0.14L, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed: ") + c.typed);
    Answer(c.typed);
    EXPECT_EQ(in_.TakeNumberField(), c.value);
    EXPECT_EQ(in_.TakeTextField(), c.rest);
  }
}

}  // namespace
}  // namespace airdist
