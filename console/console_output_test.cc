#include "console/console_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

// A console over a recording sink, placed at a chosen column first.
class ConsoleOutputTest : public ::testing::Test {
 protected:
  // Moves by writing that many x's, so it needs the cursor at column 0 and a column below 80: the
  // 80th character would already wrap.
  void MoveTo(int column) {
    out_.WriteText(std::string(static_cast<size_t>(column), 'x'));
    sink_.Clear();
  }
  const std::string& bytes() const { return sink_.bytes(); }

  // Declared before out_, which is built on it and must be destroyed first.
  RecordingSink sink_;
  ConsoleOutput out_{sink_};
};

TEST_F(ConsoleOutputTest, AStringItemEndingInTheLastColumnStaysOnItsLine) {
  MoveTo(75);
  out_.StringItem("ABCDE");
  EXPECT_EQ(bytes(), "ABCDE\r\n");
  EXPECT_EQ(out_.CursorColumn(), 0);
  out_.EndOfLine();  // an empty line follows
  EXPECT_EQ(bytes(), "ABCDE\r\n\r\n");
}

TEST_F(ConsoleOutputTest, AStringItemOneColumnTooLongBeginsANewLine) {
  MoveTo(76);
  out_.StringItem("ABCDE");
  EXPECT_EQ(bytes(), "\r\nABCDE");
  EXPECT_EQ(out_.CursorColumn(), 5);
}

// The number goes out as five characters, a blank on each side, so its limits match ABCDE: 75 + 5
// = 80 fits, 76 + 5 = 81 does not.
TEST_F(ConsoleOutputTest, TheNumberItemFor337AtTheRightEdge) {
  MoveTo(75);
  out_.NumberItem(337);
  EXPECT_EQ(bytes(), " 337 \r\n");
  sink_.Clear();
  MoveTo(76);
  out_.NumberItem(337);
  EXPECT_EQ(bytes(), "\r\n 337 ");
}

TEST_F(ConsoleOutputTest, AnEmptyStringItemWritesNothing) {
  MoveTo(79);
  out_.StringItem("");
  EXPECT_EQ(bytes(), "");
  EXPECT_EQ(out_.CursorColumn(), 79);
}

// Unlike a string item, plain text is split where the line fills: 78 + 2 = 80, then C on the next
// line.
TEST_F(ConsoleOutputTest, WriteTextWrapsWithCarriageReturnLineFeed) {
  MoveTo(78);
  out_.WriteText("ABC");
  EXPECT_EQ(bytes(), "AB\r\nC");
  EXPECT_EQ(out_.CursorColumn(), 1);
}

TEST_F(ConsoleOutputTest, ZoneSteps) {
  struct Case {
    int from;
    std::string bytes;
    int to;
  };
  // Zones are 14 columns wide: from 5 the step writes 14 - 5 = 9 blanks. From 56 on, the next stop
  // would be 70, with only 10 columns left, so a new line begins instead.
  const Case cases[] = {
      {0, std::string(14, ' '), 14},
      {4, std::string(10, ' '), 14},
      {5, std::string(9, ' '), 14},
      {14, std::string(14, ' '), 28},
      {55, " ", 56},
      {56, "\r\n", 0},
      {69, "\r\n", 0},
      {79, "\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    sink_.Clear();
    out_.EndOfLine();
    MoveTo(c.from);
    out_.ZoneStep();
    EXPECT_EQ(bytes(), c.bytes);
    EXPECT_EQ(out_.CursorColumn(), c.to);
  }
}

TEST_F(ConsoleOutputTest, MoveToColumn) {
  struct Case {
    int from;
    int16_t n;
    std::string bytes;
  };
  // Columns count from 1 here, but from 0 in CursorColumn: 24 means 23, so from 10 it takes 13
  // blanks. A target left of the cursor is reached through a new line.
  const Case cases[] = {
      {10, 24, std::string(13, ' ')},
      {23, 24, ""},
      {30, 24, "\r\n" + std::string(23, ' ')},
      {0, 0, ""},
      {0, 1, ""},
      {7, 0, "\r\n"},
      {7, 1, "\r\n"},
      {7, 81, "\r\n"},                 // 80 mod 80 is the first column
      {0, 256, std::string(15, ' ')},  // 255 mod 80 is column 16
      {3, 257, "\r\n"},                // out of range: the first column
      {3, -5, "\r\n"},
      {0, 80, std::string(79, ' ')},  // the last column, no wrap
      {0, -32768, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.n);
    sink_.Clear();
    out_.EndOfLine();
    MoveTo(c.from);
    out_.MoveToColumn(c.n);
    EXPECT_EQ(bytes(), c.bytes);
  }
}

TEST_F(ConsoleOutputTest, CursorLeftStep) {
  out_.PutChar(kCursorLeftCode);  // column 0 of line 0: nothing
  EXPECT_EQ(bytes(), "");
  for (int i = 0; i < 5; ++i) out_.EndOfLine();
  sink_.Clear();
  out_.PutChar(kCursorLeftCode);  // column 0 of line 5
  EXPECT_EQ(bytes(), "\x1b[A\x1b[80G");
  EXPECT_EQ(out_.CursorRow(), 4);
  EXPECT_EQ(out_.CursorColumn(), 79);
  out_.PutChar(kCursorLeftCode);
  // The sink was not cleared, so the first step's bytes are still in front; within a line a step
  // is a plain backspace.
  EXPECT_EQ(bytes(), "\x1b[A\x1b[80G\b");
  EXPECT_EQ(out_.CursorColumn(), 78);
}

TEST_F(ConsoleOutputTest, TheRowStaysOnTheBottomLineOnceTheWindowScrolls) {
  for (int i = 0; i < 100; ++i) out_.EndOfLine();
  EXPECT_EQ(out_.CursorRow(), 23);
  out_.WriteText(std::string(80, 'x'));  // the last column scrolls at once
  EXPECT_EQ(out_.CursorRow(), 23);
  EXPECT_EQ(out_.CursorColumn(), 0);
  // The line above is still there to step back into.
  out_.PutChar(kCursorLeftCode);
  EXPECT_EQ(out_.CursorRow(), 22);
  EXPECT_EQ(out_.CursorColumn(), 79);
}

// A sink that keeps each Write apart.
class WriteListSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { writes.emplace_back(bytes); }
  std::vector<std::string> writes;
};

TEST(ConsoleOutputWrites, PlainRunsGoOutWholeCutAtTheLineEndAndAtStepCodes) {
  WriteListSink sink;
  ConsoleOutput out(sink);
  out.StringItem("THE DISTANCE FROM LONDON TO PARIS IS:");
  EXPECT_EQ(sink.writes,
            std::vector<std::string>{"THE DISTANCE FROM LONDON TO PARIS IS:"});
  sink.writes.clear();
  // The 37 characters above plus 42 make 79, one short of a wrap. The e is a separate literal
  // because "\x1de" would read as one hex escape.
  out.WriteText(std::string(40, 'x') + "ab\rcd\x1d" + "e");
  const std::vector<std::string> expected = {std::string(40, 'x') + "ab",
                                             "\r\n", "cd", "\b", "e"};
  EXPECT_EQ(sink.writes, expected);
  sink.writes.clear();
  out.WriteText(std::string(79, 'y') + "zw");  // column 2 before
  const std::vector<std::string> wrapped = {std::string(78, 'y'), "\r\n",
                                            "yzw"};
  EXPECT_EQ(sink.writes, wrapped);
  EXPECT_EQ(out.CursorColumn(), 3);
  sink.writes.clear();
  out.ZoneStep();
  EXPECT_EQ(sink.writes, std::vector<std::string>{std::string(11, ' ')});
}

// The runs are found eight bytes at a time: a step code in any place of a
// word, beside bytes that differ from it by one bit or by the borrow of the
// zero-byte test (12, 14, 28, 30, 0x8d, 0x9d, 0xff), at every start column,
// must cut the run where PutChar one by one would act.
TEST(ConsoleOutputWrites, WriteTextActsAsPutCharOnEveryByte) {
  const std::string odd = "\x0c\x0e\x1c\x1e\x8d\x9d\xff\x01";
  for (int column = 0; column < kLineWidth; column += 7) {
    for (size_t length = 1; length <= 20; ++length) {
      for (size_t place = 0; place < length; ++place) {
        for (const char code : {kNewLineCode, kCursorLeftCode}) {
          std::string text;
          for (size_t i = 0; i < length; ++i) {
            text += odd[(i + place) % odd.size()];
          }
          text[place] = code;
          RecordingSink whole_sink;
          RecordingSink single_sink;
          ConsoleOutput whole(whole_sink);
          ConsoleOutput single(single_sink);
          whole.WriteText(std::string(static_cast<size_t>(column), 'x'));
          single.WriteText(std::string(static_cast<size_t>(column), 'x'));
          whole.WriteText(text);
          for (const char c : text) single.PutChar(c);
          ASSERT_EQ(whole_sink.bytes(), single_sink.bytes())
              << "column " << column << ", length " << length << ", place "
              << place;
          ASSERT_EQ(whole.CursorColumn(), single.CursorColumn());
          ASSERT_EQ(whole.CursorRow(), single.CursorRow());
        }
      }
    }
  }
}

}  // namespace
}  // namespace airdist
