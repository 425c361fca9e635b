// The program itself on a pseudo-terminal: the terminal's settings given
// back on every way out (an error report, an ending signal, a stop and
// `fg`, a hang-up).
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <thread>
#include <vector>

#include "testing/app/dialogue_screen.h"
#include "testing/app/pty_session.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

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
