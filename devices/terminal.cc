#include "devices/terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace airdist {
namespace {

// What the handlers read and write. Changed only with the handled signals
// blocked (in a handler, by its mask), so no handler sees it half done.
int terminal_fd = -1;
termios saved_settings;  // what the terminal was when last taken
termios raw_settings;
volatile sig_atomic_t raw_wanted = 0;  // from EnterRawMode to release
volatile sig_atomic_t raw_held = 0;    // raw set here, not given back
volatile sig_atomic_t ever_taken = 0;  // a later take is a resume
int resume_pipe[2] = {-1, -1};

constexpr int kHandledSignals[] = {SIGTERM, SIGHUP,  SIGINT,
                                   SIGQUIT, SIGTSTP, SIGCONT};
constexpr int kSignalCount = sizeof(kHandledSignals) / sizeof(int);

struct sigaction previous_actions[kSignalCount];
bool handlers_installed = false;
struct sigaction previous_pipe_action;
bool pipe_ignored = false;

sigset_t HandledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kHandledSignals) sigaddset(&set, sig);
  return set;
}

// True when the terminal is the program's to set: its process group is
// the foreground group, or the terminal is not its controlling terminal
// at all (then no shell shares it under job control). Once the program is
// in the foreground, a shell takes the terminal back only after it has
// stopped or ended, so what this finds holds for the write that follows.
bool InForeground() {
  const pid_t group = tcgetpgrp(terminal_fd);
  if (group < 0) return errno == ENOTTY;
  return group == getpgrp();
}

bool SetTerminal(const termios& settings) {
  int result;
  while ((result = tcsetattr(terminal_fd, TCSANOW, &settings)) < 0 &&
         errno == EINTR) {
  }
  return result == 0;
}

enum class Take { kTaken, kNotOurs, kFailed };

// Raw mode, if the terminal is the program's now. The settings to give
// back are read first, unless raw mode has not been given back since they
// were (after SIGSTOP, which no handler sees, the terminal may still be
// raw). With the handled signals blocked.
Take TakeTerminal() {
  if (!InForeground()) return Take::kNotOurs;
  if (!raw_held) {
    termios now;
    if (tcgetattr(terminal_fd, &now) < 0) return Take::kFailed;
    saved_settings = now;
    raw_settings = RawSettings(now);
  }
  if (!SetTerminal(raw_settings)) return Take::kFailed;
  raw_held = 1;
  if (ever_taken && resume_pipe[1] >= 0) {
    const char note = 0;
    // When the pipe is full, a notice is there already.
    [[maybe_unused]] const ssize_t n = write(resume_pipe[1], &note, 1);
  }
  ever_taken = 1;
  return Take::kTaken;
}

// The saved settings, back on a terminal in raw mode that is still the
// program's. In the background the shell has the terminal: nothing is
// written, and what was saved stays to be given back later.
void GiveBack() {
  if (raw_held && InForeground()) {
    SetTerminal(saved_settings);
    raw_held = 0;
  }
}

// In the background at start. Asking for the output to drain is refused to
// a background group like any change of the terminal: the system stops the
// group (SIGTTOU) until a shell brings it to the foreground and lets it go
// on. False when that can never happen.
bool WaitToBeBroughtForward() {
  if (tcdrain(terminal_fd) == 0) {
    // Not stopped: SIGTTOU is ignored or blocked, or the terminal has no
    // foreground group. Look again a little later.
    if (!InForeground()) {
      const timespec pause{0, 50 * 1000 * 1000};
      nanosleep(&pause, nullptr);
    }
    return true;
  }
  return errno == EINTR;  // EIO: an orphaned group, never brought forward
}

void RaiseWithDefaultAction(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
  raise(sig);  // blocked while this handler runs: pending until unblocked
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void OnEndingSignal(int sig) {
  GiveBack();
  RaiseWithDefaultAction(sig);
}

void OnStopSignal(int sig) {
  const int saved_errno = errno;
  GiveBack();
  RaiseWithDefaultAction(sig);  // the process stops here
  // Going on. Catch the next stop again. The SIGCONT that ended the stop
  // is pending until this handler returns, and its handler takes the
  // terminal; when the stop signal was discarded instead (an orphaned
  // process group never stops), no SIGCONT comes and this does it.
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_mask = HandledSet();
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
  sigset_t pending;
  sigpending(&pending);
  if (raw_wanted && !sigismember(&pending, SIGCONT)) TakeTerminal();
  errno = saved_errno;
}

void OnContinue(int) {
  const int saved_errno = errno;
  if (raw_wanted) TakeTerminal();
  errno = saved_errno;
}

void InstallHandlers() {
  for (int i = 0; i < kSignalCount; ++i) {
    const int sig = kHandledSignals[i];
    sigaction(sig, nullptr, &previous_actions[i]);
    const bool ending = sig != SIGTSTP && sig != SIGCONT;
    if (ending && previous_actions[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = sig == SIGTSTP   ? OnStopSignal
                        : sig == SIGCONT ? OnContinue
                                         : OnEndingSignal;
    action.sa_mask = HandledSet();  // no handler interrupts another
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
  }
  handlers_installed = true;
}

// With the handled signals blocked.
void RemoveHandlers() {
  if (handlers_installed) {
    for (int i = 0; i < kSignalCount; ++i) {
      sigaction(kHandledSignals[i], &previous_actions[i], nullptr);
    }
    handlers_installed = false;
  }
  for (int& end : resume_pipe) {
    if (end >= 0) close(end);
    end = -1;
  }
}

}  // namespace

bool IsTerminal(int fd) { return isatty(fd) == 1; }

termios RawSettings(const termios& saved) {
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void IgnoreBrokenPipe() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, &previous_pipe_action);
  pipe_ignored = true;
}

void EndOnBrokenPipe() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

bool EnterRawMode(int fd) {
  if (terminal_fd >= 0) return raw_wanted;
  if (!IsTerminal(fd)) return false;
  terminal_fd = fd;
  if (pipe2(resume_pipe, O_NONBLOCK | O_CLOEXEC) < 0) {
    resume_pipe[0] = resume_pipe[1] = -1;  // no notice: no redraw
  }
  const sigset_t handled = HandledSet();
  sigset_t old;
  sigprocmask(SIG_BLOCK, &handled, &old);
  InstallHandlers();
  raw_wanted = 1;
  Take take = TakeTerminal();
  while (take == Take::kNotOurs) {
    // Signals act while waiting: an ending one ends the program, and the
    // SIGCONT of being brought forward may take the terminal itself.
    sigprocmask(SIG_SETMASK, &old, nullptr);
    const bool may_come = WaitToBeBroughtForward();
    sigprocmask(SIG_BLOCK, &handled, nullptr);
    take = raw_held ? Take::kTaken : may_come ? TakeTerminal() : Take::kFailed;
  }
  if (take == Take::kFailed) {
    raw_wanted = 0;
    RemoveHandlers();
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  return take == Take::kTaken;
}

int ResumeNotice() { return raw_wanted ? resume_pipe[0] : -1; }

void ReleaseConsole() {
  const sigset_t handled = HandledSet();
  sigset_t old;
  sigprocmask(SIG_BLOCK, &handled, &old);
  if (raw_wanted) {
    raw_wanted = 0;
    GiveBack();
  }
  RemoveHandlers();
  if (pipe_ignored) {
    sigaction(SIGPIPE, &previous_pipe_action, nullptr);
    pipe_ignored = false;
  }
  // A signal that came meanwhile now acts as the system would have it.
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace airdist
