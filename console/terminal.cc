#include "console/terminal.h"

#include <errno.h>
#include <signal.h>
#include <unistd.h>

namespace airdist {
namespace {

// What the handlers read. Written before the handlers are installed, and
// afterwards only with those signals blocked.
int terminal_fd = -1;
termios saved_settings;
termios raw_settings;
volatile sig_atomic_t raw_wanted = 0;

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

// Sets the terminal even from a background process group: with SIGTTOU
// blocked the system allows it instead of stopping us.
void SetTerminal(const termios& settings) {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  while (tcsetattr(terminal_fd, TCSANOW, &settings) < 0 && errno == EINTR) {
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Raw again after a stop, but only in the foreground: a background job
// must not change the terminal under the shell.
void ResumeRawMode() {
  if (raw_wanted && tcgetpgrp(terminal_fd) == getpgrp()) {
    while (tcsetattr(terminal_fd, TCSANOW, &raw_settings) < 0 &&
           errno == EINTR) {
    }
  }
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
  if (raw_wanted) SetTerminal(saved_settings);
  RaiseWithDefaultAction(sig);
}

void OnStopSignal(int sig) {
  const int saved_errno = errno;
  if (raw_wanted) SetTerminal(saved_settings);
  RaiseWithDefaultAction(sig);  // the process stops here
  // Going on. Catch the next stop again; SIGCONT (delivered once this
  // handler returns) enters raw mode, and so does this line when the stop
  // signal was discarded (an orphaned process group never stops).
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  action.sa_mask = HandledSet();
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
  ResumeRawMode();
  errno = saved_errno;
}

void OnContinue(int) {
  const int saved_errno = errno;
  ResumeRawMode();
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

}  // namespace

bool IsTerminal(int fd) { return isatty(fd) == 1; }

termios RawSettings(const termios& saved) {
  termios raw = saved;
  raw.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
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

bool EnterRawMode(int fd) {
  if (terminal_fd >= 0) return true;
  termios saved;
  if (tcgetattr(fd, &saved) < 0) return false;
  terminal_fd = fd;
  saved_settings = saved;
  raw_settings = RawSettings(saved);
  InstallHandlers();
  raw_wanted = 1;
  // From a background job this stops us (SIGTTOU) until brought to the
  // foreground, as any program changing the terminal would be.
  while (tcsetattr(fd, TCSANOW, &raw_settings) < 0 && errno == EINTR) {
  }
  return true;
}

void ReleaseConsole() {
  sigset_t handled = HandledSet(), old;
  sigprocmask(SIG_BLOCK, &handled, &old);
  if (raw_wanted) {
    raw_wanted = 0;
    SetTerminal(saved_settings);
  }
  if (handlers_installed) {
    for (int i = 0; i < kSignalCount; ++i) {
      sigaction(kHandledSignals[i], &previous_actions[i], nullptr);
    }
    handlers_installed = false;
  }
  if (pipe_ignored) {
    sigaction(SIGPIPE, &previous_pipe_action, nullptr);
    pipe_ignored = false;
  }
  // A signal that came meanwhile now acts as the system would have it.
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace airdist
