// The real devices on a pseudo-terminal, driven by a dialogue that shows
// each key it gets: raw mode, the keys as a terminal sends them, keys typed
// during output, and the terminal's settings given back on every way out.
// FullDialogue tests do the same with the program itself.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "testing/app/pty_session.h"

namespace airdist {
namespace {

// Shows each key: characters as typed, the others in angle brackets. The
// line "flood" prints 256 KiB; the line "q" ends the run.
RunOutcome TraceKeys(KeySource& keys, ByteSink& screen) {
  screen.Write("READY\r\n");
  std::string line;
  for (;;) {
    const Key key = keys.NextKey();
    switch (key.kind) {
      case Key::Kind::kCharacter:
        line += key.code;
        screen.Write(std::string(1, key.code));
        break;
      case Key::Kind::kBackspace:
        screen.Write("<BS>");
        break;
      case Key::Kind::kEscape:
        screen.Write("<ESC>");
        break;
      case Key::Kind::kIgnored:
        screen.Write("<IGN>");
        break;
      case Key::Kind::kEnter:
        screen.Write("<CR>\r\n");
        if (line == "q") return RunOutcome::kNormalEnd;
        if (line == "flood") {
          screen.Write(std::string(256 * 1024, '.') + "END\r\n");
        }
        line.clear();
        break;
      case Key::Kind::kResumed:
        screen.Write("<RESUMED>");
        break;
      case Key::Kind::kEndOfInput:
        screen.Write("<EOF>");
        return RunOutcome::kInputEnded;
    }
  }
}

RunOutcome KeyTrace(KeySource& keys, ByteSink& screen) {
  try {
    return TraceKeys(keys, screen);
  } catch (const OutputLost&) {
    return RunOutcome::kOutputLost;
  }
}

// The trace of the keys between the READY line and the final "q", without
// its line ends.
std::string KeysShown(const std::string& output) {
  const size_t start = output.find("READY");
  const size_t end = output.rfind("q<CR>");
  if (start == std::string::npos || end == std::string::npos) return output;
  std::string shown;
  for (char c : output.substr(start + 5, end - start - 5)) {
    if (c != '\r' && c != '\n') shown += c;
  }
  return shown;
}

// Starts the key trace and waits for it to be ready for keys.
void StartTrace(PtySession& session) {
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.WaitRaw(true));
  ASSERT_TRUE(session.ReadUntil("READY"));
}

TEST(TerminalDevice, RawModeChangesOnlyTheInputSide) {
  PtySession session(KeyTrace);
  StartTrace(session);
  const termios before = session.before();
  const termios raw = session.Settings();
  struct Flag {
    const char* name;
    tcflag_t termios::*field;
    tcflag_t bit;
  };
  const Flag cleared[] = {
      {"ICANON", &termios::c_lflag, ICANON},
      {"ECHO", &termios::c_lflag, ECHO},
      {"ISIG", &termios::c_lflag, ISIG},
      {"IEXTEN", &termios::c_lflag, IEXTEN},
      {"IXON", &termios::c_iflag, IXON},
      {"ICRNL", &termios::c_iflag, ICRNL},
      {"INLCR", &termios::c_iflag, INLCR},
      {"IGNCR", &termios::c_iflag, IGNCR},
      {"ISTRIP", &termios::c_iflag, ISTRIP},
  };
  for (const Flag& flag : cleared) {
    EXPECT_EQ(raw.*flag.field & flag.bit, 0u) << flag.name;
  }
  EXPECT_EQ(raw.c_oflag, before.c_oflag);
  EXPECT_EQ(raw.c_cflag, before.c_cflag);
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
  EXPECT_EQ(raw.c_iflag & IXANY, before.c_iflag & IXANY);
  session.Type("q\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_SAME_SETTINGS(session.Settings(), before);
}

struct Typed {
  const char* name;
  std::string bytes;
  const char* shown;
};

const Typed kTyped[] = {
    {"text", "Hello, World 9~", "Hello, World 9~"},
    {"backspace_8_and_127",
     "ab\x08"
     "c\x7f",
     "ab<BS>c<BS>"},
    {"left_arrow_normal_mode", "ab\x1b[D", "ab<BS>"},
    {"left_arrow_application_mode", "ab\x1bOD", "ab<BS>"},
    {"enter_is_cr", "a\rb", "a<CR>b"},
    {"lf_is_enter", "a\nb", "a<CR>b"},
    {"cr_lf_is_one_enter", "a\r\nb\r\r\nc", "a<CR>b<CR><CR>c"},
    {"escape_then_key", "\x1bx", "<ESC>x"},
    {"ctrl_c_z_backslash_are_keys", "\x03\x1a\x1cx", "<IGN><IGN><IGN>x"},
    {"ctrl_s_does_not_freeze", "\x13xy\x11", "<IGN>xy<IGN>"},
    {"ctrl_v_quotes_nothing", "\x16\x03", "<IGN><IGN>"},
    {"ctrl_d_is_not_end_of_input", "\x04x", "<IGN>x"},
    {"tab", "\t", "<IGN>"},
    {"function_keys", "\x1bOP\x1b[15~\x1b[[A", "<IGN><IGN><IGN>"},
    {"delete_home_other_arrows", "\x1b[3~\x1b[H\x1b[A\x1bOC",
     "<IGN><IGN><IGN><IGN>"},
    {"ctrl_left", "\x1b[1;5D", "<IGN>"},
    {"utf8_bytes", "\xc3\xa9", "<IGN><IGN>"},
    {"eighth_bit_not_stripped", "\xc1", "<IGN>"},
};

void PrintTo(const Typed& row, std::ostream* os) { *os << row.name; }

class TerminalKeys : public testing::TestWithParam<Typed> {};

TEST_P(TerminalKeys, ArriveAsKeys) {
  PtySession session(KeyTrace);
  StartTrace(session);
  session.Type(GetParam().bytes);
  session.Type("\rq\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(KeysShown(session.output()),
            std::string(GetParam().shown) + "<CR>");
  EXPECT_SAME_SETTINGS(session.Settings(), session.before());
}

INSTANTIATE_TEST_SUITE_P(Device, TerminalKeys, testing::ValuesIn(kTyped),
                         [](const testing::TestParamInfo<Typed>& row) {
                           return std::string(row.param.name);
                         });

TEST(TerminalDevice, LoneEscapeIsEscape) {
  PtySession session(KeyTrace);
  StartTrace(session);
  session.Type("ab\x1b");
  ASSERT_TRUE(session.ReadUntil("<ESC>"));  // without any further key
  std::this_thread::sleep_for(milliseconds(200));
  session.Type("[D\rq\r");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(KeysShown(session.output()), "ab<ESC>[D<CR>");
}

TEST(TerminalDevice, KeysTypedDuringOutputAreKeptAndNotEchoed) {
  PtySession session(KeyTrace);
  StartTrace(session);
  session.Type("flood\r");
  ASSERT_TRUE(session.ReadUntil("....."));
  session.Type("abc\r");  // while the program is still printing
  ASSERT_TRUE(session.ReadUntil("END"));
  session.Type("q\r");
  EXPECT_EQ(session.Finish(), 0);
  // No echo by the system amid the output; the program's own after it.
  const std::string& output = session.output();
  EXPECT_GT(output.find("abc"), output.find("END"));
  EXPECT_EQ(KeysShown(output),
            "flood<CR>" + std::string(256 * 1024, '.') + "ENDabc<CR>");
}

// What the whole program cannot reach, since its output never fills the
// terminal's buffer: a signal, a hang-up or a stop while a write is held
// up. Each ends as it should and gives the terminal back exactly as it was;
// the whole program's own tests cover the same while it waits for a key.
enum class Event { kSignal, kHangUp, kStopAndContinue };

struct WhileWriting {
  const char* name;
  Event event;
  int signal;
  int status;
};

const WhileWriting kWhileWriting[] = {
    {"sigterm", Event::kSignal, SIGTERM, Killed(SIGTERM)},
    {"sigquit", Event::kSignal, SIGQUIT, Killed(SIGQUIT)},
    {"hang_up_is_lost_output", Event::kHangUp, 0, 0},
    {"stop_and_continue", Event::kStopAndContinue, 0, 0},
};

void PrintTo(const WhileWriting& row, std::ostream* os) { *os << row.name; }

class TerminalWhileWriting : public testing::TestWithParam<WhileWriting> {};

TEST_P(TerminalWhileWriting, GivesTheTerminalBack) {
  PtySession session(KeyTrace);
  StartTrace(session);
  session.Type("flood\r");
  ASSERT_TRUE(session.ReadUntil("....."));  // and the write is held up
  switch (GetParam().event) {
    case Event::kSignal:
      kill(session.job(), GetParam().signal);
      break;
    case Event::kHangUp:
      session.HangUp();
      break;
    case Event::kStopAndContinue:
      kill(session.job(), SIGTSTP);
      ASSERT_TRUE(session.WaitJobState('T'));
      EXPECT_SAME_SETTINGS(session.Settings(), session.before());
      kill(session.job(), SIGCONT);
      ASSERT_TRUE(session.WaitRaw(true));
      ASSERT_TRUE(session.ReadUntil("END"));  // nothing of it lost
      session.Type("c\x03\rq\r");             // raw again: Ctrl-C is a key
      break;
  }
  EXPECT_EQ(session.Finish(), GetParam().status);
  if (GetParam().event != Event::kHangUp) {  // a hung-up terminal has none
    EXPECT_SAME_SETTINGS(session.Settings(), session.before());
  }
  if (GetParam().event == Event::kStopAndContinue) {
    EXPECT_EQ(
        KeysShown(session.output()),
        "flood<CR>" + std::string(256 * 1024, '.') + "END<RESUMED>c<IGN><CR>");
  }
}

INSTANTIATE_TEST_SUITE_P(Device, TerminalWhileWriting,
                         testing::ValuesIn(kWhileWriting),
                         [](const testing::TestParamInfo<WhileWriting>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace airdist
