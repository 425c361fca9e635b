// Test support: a program on its own pseudo-terminal (80x24), with a
// minimal shell as the session leader and the program in its own process
// group, as under an interactive shell (a stop signal is discarded in an
// orphaned process group). The program starts in the foreground, or in
// the background while the shell keeps the terminal; the shell brings it
// to the foreground and takes the terminal back when told, as `fg` does
// and as a shell does when its job stops. Every wait has a deadline, and
// a program still running at the end is killed.
#ifndef AIRDIST_TESTING_PTY_SESSION_H_
#define AIRDIST_TESTING_PTY_SESSION_H_

#include <signal.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

#include "app/standard_console.h"
#include "testing/app/child_process.h"
#include "testing/app/job_shell.h"

namespace airdist {

using std::chrono::milliseconds;

constexpr milliseconds kPatience(10000);  // longest any step may take

// One session: the terminal, the shell and its one job. Any system call of
// the test's process that fails fails the test, saying which; the shell
// and the job, which cannot, say why on the terminal and end with
// kSetUpFailed. Only children of this process are ever signalled.
class PtySession {
 public:
  // Starts `dialogue` on the real devices in a forked copy of this test, or
  // the program itself when `dialogue` is null. Any call that fails fails
  // the test, with the reason, and leaves the session not started.
  explicit PtySession(Dialogue dialogue, const SessionStart& start = {});

  // Kills the job's group and the shell if the shell still runs, and
  // reaps the shell.
  ~PtySession();

  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool started() const { return job_ > 0; }
  pid_t job() const { return job_; }
  // The terminal's settings just before the session began.
  const termios& before() const { return before_; }
  // Everything read from the terminal so far.
  const std::string& output() const { return output_; }

  termios Settings() const;

  // As the shell's line editor sets the terminal for itself: from outside
  // the session, which job control does not restrict.
  void SetSettings(const termios& settings);

  // Keys typed at the terminal.
  void Type(const std::string& bytes);

  // Output of the shell's own, on the screen among the program's.
  void ShellPrints(const std::string& text);

  // `fg`: the shell gives the terminal to the program's group and lets it
  // go on (SIGCONT). Waits until the terminal is the group's.
  bool BringToForeground();

  // The shell takes the terminal back, as when its job has stopped.
  bool TakeTerminalBack();

  // `bg`, or `kill -SIG %1`: the signal, then SIGCONT, to the job's group.
  void SignalJob(int sig);

  // Reads the program's output until it holds `text` after `from`.
  bool ReadUntil(const std::string& text, size_t from = 0);

  // Waits until the terminal is (or is no longer) in raw mode.
  bool WaitRaw(bool raw);

  // Hangs the terminal up: the program's side reads EIO from then on.
  void HangUp();

  // Waits for the program to end, reading its output meanwhile. Returns
  // the shell's status (see Killed and kSetUpFailed), or -1 when it did
  // not end in time.
  int Finish();

  // The letter of the program's state in /proc: 'T' when stopped.
  char JobState() const;

  bool WaitJobState(char state);

  // Waits until `group` is the terminal's foreground process group.
  bool WaitForeground(pid_t group);

 private:
  bool Tell(char command);

  // Reads what is there within `timeout_ms`; false when nothing came.
  bool ReadSome(int timeout_ms);

  // The shell's status once it has ended; -1 while it runs.
  int Status();

  int master_ = -1;
  int slave_ = -1;
  int commands_ = -1;
  pid_t shell_ = -1;
  pid_t job_ = -1;
  int status_ = -1;
  termios before_{};
  std::string output_;
};

// The signals that end the program, named for test listings.
struct EndingSignal {
  const char* name;
  int signal;
};

inline constexpr EndingSignal kEndingSignals[] = {{"sigterm", SIGTERM},
                                                  {"sighup", SIGHUP},
                                                  {"sigint", SIGINT},
                                                  {"sigquit", SIGQUIT}};

void PrintTo(const EndingSignal& row, std::ostream* os);

// Every field of the settings, for a readable failure.
std::string Describe(const termios& t);

#define EXPECT_SAME_SETTINGS(now, before) \
  EXPECT_EQ(::airdist::Describe(now), ::airdist::Describe(before))

}  // namespace airdist

#endif  // AIRDIST_TESTING_PTY_SESSION_H_
