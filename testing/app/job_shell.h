// Test support: the minimal shell of PtySession (testing/app/pty_session.h),
// the session leader on a pseudo-terminal with the program as its one job,
// in a process group of its own: how the job starts, and the status the
// shell ends with.
#ifndef AIRDIST_TESTING_APP_JOB_SHELL_H_
#define AIRDIST_TESTING_APP_JOB_SHELL_H_

#include <termios.h>

#include <string>

#include "app/standard_console.h"

namespace airdist {

// The shell's status when it or the job could not be set up.
constexpr int kSetUpFailed = 125;

// How the shell reports the program's end: its exit status, or 128 plus
// the signal that ended it; -1 when it did not end in time.
inline int Killed(int sig) { return 128 + sig; }

// How the session begins.
struct SessionStart {
  // Typed, in the terminal's cooked mode, before the program starts.
  std::string typed_ahead;
  // The program starts as a background job: the shell keeps the terminal.
  bool in_background = false;
  // Makes, from the usual cooked settings of before(), the ones the shell
  // holds the terminal in when the program starts; null: before() itself.
  termios (*shell_settings)(const termios& before) = nullptr;
  // The program starts with SIGHUP ignored, as under nohup.
  bool hang_up_ignored = false;
};

// The shell, in a forked child: makes `terminal` (a pseudo-terminal's
// slave side) its controlling terminal and standard streams, starts the
// job (`dialogue` on the real devices in a forked copy, or the program
// itself when `dialogue` is null) and writes its process id to `reply`;
// then obeys `commands` ('f': give the job the terminal and SIGCONT; 't':
// take the terminal back) until the job ends, and exits with the job's
// status as a shell reports it (see Killed), or kSetUpFailed when a call
// fails, saying which on the terminal.
[[noreturn]] void RunJobShell(int terminal, Dialogue dialogue,
                              const SessionStart& start, int commands,
                              int reply);

}  // namespace airdist

#endif  // AIRDIST_TESTING_APP_JOB_SHELL_H_
