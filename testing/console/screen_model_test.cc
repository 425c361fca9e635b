#include "testing/console/screen_model.h"

#include <gtest/gtest.h>

#include <string>

namespace airdist {
namespace {

TEST(ScreenModel, ShowsWhatATerminalShows) {
  ScreenModel screen;
  screen.Play("AB\r\nCDE\b\bX\r\n");
  screen.Play(std::string(80, 'y') + "\r\n\x1b[A");
  screen.Play("\x1b[80Gz\r\r\n");  // split, and a pseudo-terminal's CR CR LF
  EXPECT_EQ(screen.fault(), "");
  EXPECT_EQ(screen.Row(0), "AB");
  EXPECT_EQ(screen.Row(1), "CXE");
  EXPECT_EQ(screen.Row(2), std::string(79, 'y') + "z");
  EXPECT_EQ(screen.row(), 3u);
  EXPECT_EQ(screen.column(), 0u);
  EXPECT_EQ(screen.FindRow("CX"), 1u);
  EXPECT_EQ(screen.FindRow("Q"), ScreenModel::kNoRow);
  EXPECT_EQ(screen.TextFrom(0), "AB" + std::string(78, ' ') + "CXE" +
                                    std::string(77, ' ') +
                                    std::string(79, 'y') + "z");
}

TEST(ScreenModel, NamesTheFirstFaultAndWhereItIs) {
  struct Case {
    std::string bytes;
    const char* fault;
    size_t offset;
  };
  const Case cases[] = {
      {"AB\rC", "CR without LF", 3},
      {"AB\n", "LF without CR", 2},
      {"\b", "BS in the first column", 0},
      {std::string(80, 'x') + "\b", "BS after the last column", 80},
      {std::string(81, 'x'), "a character past column 80", 80},
      {"A\t", "a byte the screen does not take", 1},
      {"\x1b[80G", "a byte the screen does not take", 2},
      {"\r\n\x1b[AB", "cursor up without the move to column 80", 5},
      {"\x1b[A\x1b[80G", "cursor up from the first line", 7},
      {"\r\nA\x1b[A\x1b[80G", "cursor up after the first column", 10},
      {"\r\nA\rB\n", "CR without LF", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ScreenModel screen;
    screen.Play(c.bytes);
    EXPECT_EQ(screen.fault(), c.fault);
    EXPECT_EQ(screen.fault_offset(), c.offset);
  }
}

}  // namespace
}  // namespace airdist
