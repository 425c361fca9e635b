// The program itself on a pseudo-terminal: line entry as the user sees it,
// keys typed ahead, and the terminal's settings given back on every way
// out. These need the whole dialogue, whose first prompt is
// "TYPE IN CITY OF ORIGIN ? ".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "testing/pty_session.h"

namespace airdist {
namespace {

const char kFirstPrompt[] = "TYPE IN CITY OF ORIGIN ? ";

// What the echo leaves on the screen line after `prompt`, up to the end of
// the entry: BS steps back one cell, a character overwrites its cell.
std::string EntryShown(const std::string& output, const std::string& prompt) {
  size_t at = output.find(prompt);
  if (at == std::string::npos) return "(no prompt)";
  std::string line;
  size_t cell = 0;
  for (at += prompt.size(); at < output.size() && output[at] != '\r'; ++at) {
    const char c = output[at];
    if (c == '\b') {
      if (cell > 0) --cell;
    } else {
      if (cell == line.size()) line += ' ';
      line[cell++] = c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// The screen as a terminal would show it, for the bytes the program
// writes: printable characters, CR, LF, BS, and cursor-up and
// cursor-to-column-80 (the step back from the first column).
std::vector<std::string> ScreenRows(const std::string& output) {
  std::vector<std::string> rows(1);
  size_t row = 0, column = 0;
  for (size_t at = 0; at < output.size(); ++at) {
    const char c = output[at];
    if (c == '\r') {
      column = 0;
    } else if (c == '\n') {
      if (++row == rows.size()) rows.emplace_back();
    } else if (c == '\b') {
      if (column > 0) --column;
    } else if (output.compare(at, 3, "\x1b[A") == 0) {
      if (row > 0) --row;
      at += 2;
    } else if (output.compare(at, 5, "\x1b[80G") == 0) {
      column = 79;
      at += 4;
    } else {
      std::string& line = rows[row];
      if (line.size() <= column) line.resize(column + 1, ' ');
      line[column] = c;
      if (column < 79) ++column;  // the last column: wrap is the CR LF's
    }
  }
  for (std::string& line : rows) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  return rows;
}

void StartProgram(PtySession& session) {
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.WaitRaw(true));
  ASSERT_TRUE(session.ReadUntil(kFirstPrompt));
}

struct Entry {
  const char* name;
  std::string typed;  // each gives LONDON
};

const Entry kEntries[] = {
    {"plain", "LONDON"},
    {"backspace_127",
     "LONX\x7f"
     "DON"},
    {"backspace_8", "LONDX\x08ON"},
    {"left_arrow", "LONDOX\x1b[DN"},
    {"left_arrow_application_mode", "LONDOX\x1bODN"},
    {"ignored_keys_leave_no_trace",
     "LON\x03\x1a\x13\x1c\x04\t\x1bOP\x1b[3~\x1b[A\x1b[1;5D\xc3\xa9"
     "DON"},
};

void PrintTo(const Entry& row, std::ostream* os) { *os << row.name; }

class FullDialogueEntry : public testing::TestWithParam<Entry> {};

TEST_P(FullDialogueEntry, EchoesTheEditedLine) {
  PtySession session(nullptr);
  StartProgram(session);
  session.Type(GetParam().typed + "\r");
  ASSERT_TRUE(session.ReadUntil("TYPE IN DESTINATION CITY NAME ? "));
  EXPECT_EQ(EntryShown(session.output(), kFirstPrompt), "LONDON");
  session.Type("PARIS\rN\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_NE(session.output().find("FROM LONDON TO PARIS"), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

INSTANTIATE_TEST_SUITE_P(Terminal, FullDialogueEntry,
                         testing::ValuesIn(kEntries),
                         [](const testing::TestParamInfo<Entry>& row) {
                           return std::string(row.param.name);
                         });

TEST(FullDialogueTerminal, LoneEscapeErasesTheLine) {
  PtySession session(nullptr);
  StartProgram(session);
  session.Type("PARIS\x1b");
  std::this_thread::sleep_for(milliseconds(300));
  session.Type("LONDON\r");
  ASSERT_TRUE(session.ReadUntil("TYPE IN DESTINATION CITY NAME ? "));
  EXPECT_EQ(EntryShown(session.output(), kFirstPrompt), "LONDON");
}

TEST(FullDialogueTerminal, ErasingGoesBackAcrossAWrappedLine) {
  PtySession session(nullptr);
  StartProgram(session);
  // The 55th character fills the last column of the prompt's line, the
  // 56th and 57th stand on the next one.
  session.Type("LONDON" + std::string(51, 'X') + std::string(51, '\x7f') +
               "\r");
  ASSERT_TRUE(session.ReadUntil("TYPE IN DESTINATION CITY NAME ? "));
  ASSERT_NE(session.output().find("\x1b[A\x1b[80G"), std::string::npos);
  const std::vector<std::string> rows = ScreenRows(session.output());
  size_t prompt_row = 0;
  while (prompt_row < rows.size() && rows[prompt_row].rfind(kFirstPrompt, 0))
    ++prompt_row;
  ASSERT_LT(prompt_row + 2, rows.size());
  EXPECT_EQ(rows[prompt_row], std::string(kFirstPrompt) + "LONDON");
  EXPECT_EQ(rows[prompt_row + 1], " 167          LONDON");
  session.Type("PARIS\rN\r");
  EXPECT_EQ(session.Finish(), 0);
}

TEST(FullDialogueTerminal, ALineHoldsAtMost255Characters) {
  PtySession session(nullptr);
  StartProgram(session);
  // Q's block has no name of 255 letters: it is listed, then the choice.
  session.Type(std::string(300, 'Q') + "\r");
  ASSERT_TRUE(session.ReadUntil("ENTER 0, TO QUIT? "));
  const std::string& output = session.output();
  const size_t typed = output.find(kFirstPrompt) + sizeof kFirstPrompt - 1;
  const size_t listing = output.find(" 237 QUEBEC");
  ASSERT_NE(listing, std::string::npos);
  const std::string echo = output.substr(typed, listing - typed);
  EXPECT_EQ(std::count(echo.begin(), echo.end(), 'Q'), 255);
  session.Type("0\rN\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

TEST(FullDialogueTerminal, KeysTypedAheadAreKeptForLaterPrompts) {
  PtySession session(nullptr);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.WaitRaw(true));
  // All at once, while the opening lines and the long list of B are
  // still to be printed.
  session.Type("B\r0\rN\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_NE(session.output().find("NO CITY SELECTED"), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

// Keys typed before raw mode, in the terminal's cooked mode, where each
// Enter reaches the program as LF.
TEST(FullDialogueTerminal, KeysTypedBeforeTheStartAreKept) {
  PtySession session(nullptr, {.typed_ahead = "LONDON\rPARIS\rN\r"});
  ASSERT_TRUE(session.started());
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(EntryShown(session.output(), kFirstPrompt), "LONDON");
  EXPECT_NE(session.output().find("FROM LONDON TO PARIS"), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

// As a script driving the terminal sends its lines, and as Ctrl-J is typed.
TEST(FullDialogueTerminal, LinesEndedByLineFeed) {
  PtySession session(nullptr);
  StartProgram(session);
  session.Type("LONDON\nPARIS\nN\n");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(EntryShown(session.output(), kFirstPrompt), "LONDON");
  EXPECT_NE(session.output().find("FROM LONDON TO PARIS"), std::string::npos);
}

TEST(FullDialogueTerminal, ErrorReportsEndWithStatus1AndTheTerminalRestored) {
  struct Case {
    const char* typed;
    const char* report;
  };
  const Case cases[] = {{"\r", "Error 5  at pgm-ctr: "},
                        {"Z\r40000\r", "Error 6  at pgm-ctr: "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    PtySession session(nullptr);
    StartProgram(session);
    session.Type(c.typed);
    EXPECT_EQ(session.Finish(), 1);
    EXPECT_NE(session.output().find(c.report), std::string::npos);
    EXPECT_SAME_SETTINGS(session.Settings(), session.before());
  }
}

class FullDialogueSignal : public testing::TestWithParam<EndingSignal> {};

TEST_P(FullDialogueSignal, EndsByItWithTheTerminalRestored) {
  PtySession session(nullptr);
  StartProgram(session);
  session.Type("LON");
  ASSERT_TRUE(session.ReadUntil("LON"));
  kill(session.job(), GetParam().signal);
  EXPECT_EQ(session.Finish(), Killed(GetParam().signal));
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

INSTANTIATE_TEST_SUITE_P(Terminal, FullDialogueSignal,
                         testing::ValuesIn(kEndingSignals),
                         [](const testing::TestParamInfo<EndingSignal>& row) {
                           return std::string(row.param.name);
                         });

// Stopped in the middle of an answer that has wrapped, sent on in the
// background once, then brought back with `fg`: the entry is shown again
// below the shell's lines, and erasing goes on from where it stands.
TEST(FullDialogueTerminal, BroughtBackItShowsTheEntryAgain) {
  PtySession session(nullptr);
  StartProgram(session);
  const std::string typed = "LONDON" + std::string(51, 'X');
  session.Type(typed);
  ASSERT_TRUE(session.ReadUntil("XX", session.output().find(kFirstPrompt)));
  kill(-session.job(), SIGTSTP);
  ASSERT_TRUE(session.WaitJobState('T'));
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
  ASSERT_TRUE(session.TakeTerminalBack());
  session.ShellPrints("\r\n[1]+  Stopped   airdist\r\n$ bg\r\n");
  session.SignalJob(SIGCONT);  // in the background: nothing is shown
  std::this_thread::sleep_for(milliseconds(50));
  session.ShellPrints("$ fg\r\nairdist\r\n");
  ASSERT_TRUE(session.ReadUntil("$ fg"));
  const size_t fg = session.output().find("$ fg");
  ASSERT_TRUE(session.BringToForeground());
  ASSERT_TRUE(session.WaitRaw(true));
  ASSERT_TRUE(
      session.ReadUntil(std::string(kFirstPrompt) + typed.substr(0, 55), fg));
  session.Type(std::string(51, '\x7f') + "\r");
  ASSERT_TRUE(session.ReadUntil("TYPE IN DESTINATION CITY NAME ? "));

  const std::vector<std::string> rows = ScreenRows(session.output());
  const std::vector<std::string> expected = {
      std::string(kFirstPrompt) + typed.substr(0, 55),
      "XX",
      "[1]+  Stopped   airdist",
      "$ bg",
      "$ fg",
      "airdist",
      "",
      std::string(kFirstPrompt) + "LONDON",
      " 167          LONDON",
  };
  size_t first = 0;
  while (first < rows.size() && rows[first].rfind(kFirstPrompt, 0)) ++first;
  ASSERT_LE(first + expected.size(), rows.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin() + first,
                                     rows.begin() + first + expected.size()),
            expected);
  session.Type("PARIS\rN\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_NE(session.output().find("FROM LONDON TO PARIS"), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

TEST(FullDialogueTerminal, HangUpIsEndOfInput) {
  PtySession session(nullptr);
  StartProgram(session);
  session.HangUp();
  EXPECT_EQ(session.Finish(), 0);
}

}  // namespace
}  // namespace airdist
