// The program itself on a pseudo-terminal: line entry as the user sees it,
// keys typed ahead, and the terminal's settings given back on every way
// out. These need the whole dialogue, up to its first prompt, the
// origin's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "testing/app/pty_session.h"
#include "testing/console/screen_model.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

// The rows of the screen a terminal shows for `output`.
std::vector<std::string> ScreenRows(const std::string& output) {
  ScreenModel screen;
  screen.Play(output);
  std::vector<std::string> rows;
  for (size_t row = 0; row < screen.RowCount(); ++row) {
    rows.push_back(screen.Row(row));
  }
  return rows;
}

// What the echo leaves on the screen after `prompt`, on the prompt's row.
std::string EntryShown(const std::string& output, const std::string& prompt) {
  ScreenModel screen;
  screen.Play(output);
  const size_t row = screen.FindRow(prompt);
  if (row == ScreenModel::kNoRow) return "(no prompt)";
  return screen.Row(row).substr(prompt.size());
}

void StartProgram(PtySession& session) {
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.WaitRaw(true));
  ASSERT_TRUE(session.ReadUntil(kOriginShown));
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
  ASSERT_TRUE(session.ReadUntil(kDestinationShown));
  EXPECT_EQ(EntryShown(session.output(), kOriginShown), "LONDON");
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
  ASSERT_TRUE(session.ReadUntil(kDestinationShown));
  EXPECT_EQ(EntryShown(session.output(), kOriginShown), "LONDON");
}

// Escape, then the start of a sequence within the wait and nothing more in
// time (Alt-[, or O typed quickly): the Escape erases the line, and every
// byte counts as typed, the later keys too.
TEST(FullDialogueTerminal, ASequenceNotCompleteInTimeCountsAsTyped) {
  struct Case {
    const char* begun;  // typed at once after PARIS and its ESC
    const char* later;
    const char* shown;
    std::string next_prompt;
  };
  const Case cases[] = {
      {"O", "SLO\r", "OSLO", kDestinationShown},
      {"[", "218\r", "[218", kChoiceShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    PtySession session(nullptr);
    StartProgram(session);
    session.Type("PARIS");
    ASSERT_TRUE(session.ReadUntil("PARIS"));
    session.Type(std::string("\x1b") + c.begun);
    std::this_thread::sleep_for(milliseconds(300));
    session.Type(c.later);
    EXPECT_TRUE(session.ReadUntil(c.next_prompt));
    EXPECT_EQ(EntryShown(session.output(), kOriginShown), c.shown);
  }
}

TEST(FullDialogueTerminal, ErasingGoesBackAcrossAWrappedLine) {
  PtySession session(nullptr);
  StartProgram(session);
  // The 55th character fills the last column of the prompt's line, the
  // 56th and 57th stand on the next one.
  session.Type("LONDON" + std::string(51, 'X') + std::string(51, '\x7f') +
               "\r");
  ASSERT_TRUE(session.ReadUntil(kDestinationShown));
  ASSERT_NE(session.output().find("\x1b[A\x1b[80G"), std::string::npos);
  ScreenModel screen;
  screen.Play(session.output());
  EXPECT_EQ(screen.fault(), "");
  const size_t prompt_row = screen.FindRow(kOriginShown);
  ASSERT_NE(prompt_row, ScreenModel::kNoRow);
  EXPECT_EQ(screen.Row(prompt_row), kOriginShown + "LONDON");
  EXPECT_EQ(screen.Row(prompt_row + 1), " 167          LONDON");
  session.Type("PARIS\rN\r");
  EXPECT_EQ(session.Finish(), 0);
}

TEST(FullDialogueTerminal, ALineHoldsAtMost255Characters) {
  PtySession session(nullptr);
  StartProgram(session);
  // Q's block has no name of 255 letters: it is listed, then the choice.
  session.Type(std::string(300, 'Q') + "\r");
  ASSERT_TRUE(session.ReadUntil(kChoiceShown));
  const std::string& output = session.output();
  const size_t typed = output.find(kOriginShown) + kOriginShown.size();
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
  EXPECT_NE(session.output().find(kNoCitySelected), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

// Keys typed before raw mode, in the terminal's cooked mode, where each
// Enter reaches the program as LF.
TEST(FullDialogueTerminal, KeysTypedBeforeTheStartAreKept) {
  PtySession session(nullptr, {.typed_ahead = "LONDON\rPARIS\rN\r"});
  ASSERT_TRUE(session.started());
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(EntryShown(session.output(), kOriginShown), "LONDON");
  EXPECT_NE(session.output().find("FROM LONDON TO PARIS"), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

// As a script driving the terminal sends its lines, and as Ctrl-J is typed.
TEST(FullDialogueTerminal, LinesEndedByLineFeed) {
  PtySession session(nullptr);
  StartProgram(session);
  session.Type("LONDON\nPARIS\nN\n");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(EntryShown(session.output(), kOriginShown), "LONDON");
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
  // What of it fits on the prompt's row of 80 columns; the rest wraps.
  const size_t on_the_row = 80 - kOriginShown.size();
  session.Type(typed);
  ASSERT_TRUE(session.ReadUntil("XX", session.output().find(kOriginShown)));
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
      session.ReadUntil(kOriginShown + typed.substr(0, on_the_row), fg));
  session.Type(std::string(51, '\x7f') + "\r");
  ASSERT_TRUE(session.ReadUntil(kDestinationShown));

  const std::vector<std::string> rows = ScreenRows(session.output());
  const std::vector<std::string> expected = {
      kOriginShown + typed.substr(0, on_the_row),
      typed.substr(on_the_row),
      "[1]+  Stopped   airdist",
      "$ bg",
      "$ fg",
      "airdist",
      "",
      kOriginShown + "LONDON",
      " 167          LONDON",
  };
  size_t first = 0;
  while (first < rows.size() && rows[first].rfind(kOriginShown, 0)) ++first;
  ASSERT_LE(first + expected.size(), rows.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin() + first,
                                     rows.begin() + first + expected.size()),
            expected);
  session.Type("PARIS\rN\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_NE(session.output().find("FROM LONDON TO PARIS"), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

// Started with SIGHUP ignored (nohup), the program keeps it ignored.
TEST(FullDialogueTerminal, AHangUpSignalIgnoredAtStartStaysIgnored) {
  SessionStart start;
  start.hang_up_ignored = true;
  PtySession session(nullptr, start);
  StartProgram(session);
  kill(session.job(), SIGHUP);
  session.Type("LONDON\rPARIS\rN\r");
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
