// The program itself on a pseudo-terminal: line entry as the user sees it,
// and keys typed ahead. These need the whole dialogue, up to its first
// prompt, the origin's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "testing/app/dialogue_screen.h"
#include "testing/app/pty_session.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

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

}  // namespace
}  // namespace airdist
