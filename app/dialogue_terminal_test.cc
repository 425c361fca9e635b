// The program itself on a pseudo-terminal: line entry as the user sees it,
// keys typed ahead, and the terminal's settings given back on every way
// out. These need the whole dialogue, whose first prompt is
// "TYPE IN CITY OF ORIGIN ? ".
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/pty_session.h"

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
     "LON\x03\x1a\x13\x1c\x04\t\n\x1bOP\x1b[3~\x1b[A\x1b[1;5D\xc3\xa9"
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
                         [](const testing::TestParamInfo<Entry>& info) {
                           return std::string(info.param.name);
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

TEST(FullDialogueTerminal, ErrorReportEndsWithTheTerminalRestored) {
  PtySession session(nullptr);
  StartProgram(session);
  session.Type("\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_NE(session.output().find("Error 5  at pgm-ctr: "), std::string::npos);
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

struct Signal {
  const char* name;
  int signal;
};

const Signal kSignals[] = {{"sigterm", SIGTERM},
                           {"sighup", SIGHUP},
                           {"sigint", SIGINT},
                           {"sigquit", SIGQUIT}};

void PrintTo(const Signal& row, std::ostream* os) { *os << row.name; }

class FullDialogueSignal : public testing::TestWithParam<Signal> {};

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
                         testing::ValuesIn(kSignals),
                         [](const testing::TestParamInfo<Signal>& info) {
                           return std::string(info.param.name);
                         });

TEST(FullDialogueTerminal, StopAndContinue) {
  PtySession session(nullptr);
  StartProgram(session);
  session.Type("LON");
  ASSERT_TRUE(session.ReadUntil("LON"));
  kill(session.job(), SIGTSTP);
  ASSERT_TRUE(session.WaitJobState('T'));
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
  kill(session.job(), SIGCONT);
  ASSERT_TRUE(session.WaitRaw(true));
  session.Type("DON\rPARIS\rN\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(EntryShown(session.output(), kFirstPrompt), "LONDON");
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
