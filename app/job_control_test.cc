// The terminal under job control: the program started in the background,
// stopped, sent to the background and killed there, while the shell's line
// editor keeps the terminal in a raw state of its own. The terminal is the
// program's only while it is in the foreground; whatever it does, the
// shell's settings must come out exactly as the shell left them.
//
// Each case is run kRepeats times, the signal coming at a different moment
// each time, so that a race the program loses one time in ten fails it.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "testing/app/pty_session.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

constexpr int kRepeats = 20;

// Shows it is ready, then takes keys until the input ends.
RunOutcome ReadyThenKeys(KeySource& keys, ByteSink& screen) {
  try {
    screen.Write("READY\r\n");
    while (keys.NextKey().kind != Key::Kind::kEndOfInput) {
    }
    return RunOutcome::kInputEnded;
  } catch (const OutputLost&) {
    return RunOutcome::kOutputLost;
  }
}

// Most runs are of a forked copy of this test on the real devices, which
// starts at once; every fourth is the program itself.
struct Started {
  Dialogue dialogue;
  const char* ready;
};
Started RunNumber(int i) {
  if (i % 4 == 3) return {nullptr, kOriginShown.c_str()};
  return {ReadyThenKeys, "READY"};
}

// What a line editor (readline's, say) sets while it reads a command line.
termios LineEditorSettings(const termios& shell) {
  termios editing = shell;
  editing.c_lflag &= ~(ICANON | ECHO);
  editing.c_iflag &= ~(ICRNL | INLCR | ISTRIP);
  editing.c_cc[VMIN] = 1;
  editing.c_cc[VTIME] = 0;
  return editing;
}

// `airdist &` typed at the line editor.
SessionStart InTheBackground() {
  SessionStart start;
  start.in_background = true;
  start.shell_settings = LineEditorSettings;
  return start;
}

// When the signal comes, by the run's number: at once, after a moment, or
// once the program has settled (`settled` waits for that).
template <typename Settled>
void Pause(int i, Settled settled) {
  switch (i % 3) {
    case 0:
      break;
    case 1:
      std::this_thread::sleep_for(milliseconds(1 + i % 5));
      break;
    default:
      settled();
  }
}

class JobControl : public testing::TestWithParam<EndingSignal> {};

// `airdist &` typed at the line editor, then `kill -SIG %1`: the shell ran
// that command line with its own settings, which must stay. The program
// saw the line editor's settings, if any, and must not put them back.
TEST_P(JobControl, KilledInTheBackgroundBeforeEverRunning) {
  const int sig = GetParam().signal;
  for (int i = 0; i < kRepeats; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    const Started run = RunNumber(i);
    PtySession session(run.dialogue, InTheBackground());
    ASSERT_TRUE(session.started());
    Pause(i, [&] { ASSERT_TRUE(session.WaitJobState('T')); });
    session.SetSettings(session.before());
    session.SignalJob(sig);
    EXPECT_EQ(session.Finish(), Killed(sig));
    EXPECT_SAME_SETTINGS(session.Settings(), session.before());
    EXPECT_EQ(session.output().find(run.ready), std::string::npos);
  }
}

// Started in the background, sent on in the background once (it must wait
// on), brought forward with the shell's own settings (the ones to give
// back), stopped, sent to the background while the line editor has the
// terminal, then killed there: the line editor's settings must stay.
TEST_P(JobControl, KilledInTheBackgroundAfterAStop) {
  const int sig = GetParam().signal;
  for (int i = 0; i < kRepeats; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    const Started run = RunNumber(i);
    PtySession session(run.dialogue, InTheBackground());
    const termios editing = LineEditorSettings(session.before());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.WaitJobState('T'));
    session.SignalJob(SIGCONT);  // `bg`: still not the program's terminal
    ASSERT_TRUE(session.WaitJobState('T'));
    EXPECT_SAME_SETTINGS(session.Settings(), editing);

    session.SetSettings(session.before());  // the shell runs `fg`
    ASSERT_TRUE(session.BringToForeground());
    ASSERT_TRUE(session.ReadUntil(run.ready));
    ASSERT_TRUE(session.WaitRaw(true));
    kill(-session.job(), SIGTSTP);
    ASSERT_TRUE(session.WaitJobState('T'));
    EXPECT_SAME_SETTINGS(session.Settings(), session.before());

    ASSERT_TRUE(session.TakeTerminalBack());
    session.SetSettings(editing);
    session.SignalJob(SIGCONT);  // `bg`
    Pause(i, [&] {
      std::this_thread::sleep_for(milliseconds(10));
      EXPECT_SAME_SETTINGS(session.Settings(), editing);
    });
    session.SignalJob(sig);
    EXPECT_EQ(session.Finish(), Killed(sig));
    EXPECT_SAME_SETTINGS(session.Settings(), editing);
  }
}

INSTANTIATE_TEST_SUITE_P(Terminal, JobControl,
                         testing::ValuesIn(kEndingSignals),
                         [](const testing::TestParamInfo<EndingSignal>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace airdist
