#include "testing/app/job_shell.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace airdist {
namespace {

// A call failed in the shell or the job, which cannot fail the test:
// they say why on the terminal and end with a status of their own.
[[noreturn]] void Die(const char* call) {
  std::fprintf(stderr, "pty session: %s: %s\r\n", call, std::strerror(errno));
  _exit(kSetUpFailed);
}

}  // namespace

void RunJobShell(int terminal, Dialogue dialogue, const SessionStart& start,
                 int commands, int reply) {
  if (login_tty(terminal) != 0) Die("login_tty");
  signal(SIGTTOU, SIG_IGN);  // it sets the terminal's group from behind
  // The shell outlives a hang-up to report (SIGHUP stays blocked), and
  // SIGCHLD wakes its wait for commands, and only there. Blocked, not
  // ignored: a signal sent to the job before it has set its own
  // dispositions is held for it, not lost.
  sigset_t held, original, waiting;
  sigemptyset(&held);
  sigaddset(&held, SIGHUP);
  sigaddset(&held, SIGCHLD);
  sigprocmask(SIG_BLOCK, &held, &original);
  waiting = original;
  sigaddset(&waiting, SIGHUP);
  signal(SIGCHLD, [](int) {});
  const pid_t job = fork();
  if (job < 0) Die("fork");
  if (job == 0) {
    close(commands);
    close(reply);
    if (setpgid(0, 0) != 0) Die("setpgid");
    if (!start.in_background && tcsetpgrp(STDIN_FILENO, getpid()) != 0) {
      Die("tcsetpgrp");
    }
    if (start.hang_up_ignored) signal(SIGHUP, SIG_IGN);
    signal(SIGTTOU, SIG_DFL);
    signal(SIGCHLD, SIG_DFL);
    sigprocmask(SIG_SETMASK, &original, nullptr);
    if (dialogue != nullptr) std::exit(RunOnStandardConsole(dialogue));
    execl(AIRDIST_BINARY, "airdist", static_cast<char*>(nullptr));
    Die("execl");
  }
  // Also done by the job itself, whichever comes first. EACCES: it has
  // already started the program; ESRCH: it has already ended.
  if (setpgid(job, job) != 0 && errno != EACCES && errno != ESRCH) {
    Die("setpgid");
  }
  if (write(reply, &job, sizeof job) != sizeof job) Die("write");
  close(reply);
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(job, &status, WNOHANG);
    if (ended == job) {
      _exit(WIFEXITED(status) ? WEXITSTATUS(status) : Killed(WTERMSIG(status)));
    }
    if (ended < 0 && errno != EINTR) Die("waitpid");
    pollfd p{commands, POLLIN, 0};
    if (ppoll(&p, 1, nullptr, &waiting) <= 0) continue;
    char command = 0;
    if (read(commands, &command, 1) != 1) {
      close(commands);  // the test has gone: only wait for the job
      commands = -1;
    } else if (command == 'f') {
      tcsetpgrp(STDIN_FILENO, job);
      kill(-job, SIGCONT);
    } else if (command == 't') {
      tcsetpgrp(STDIN_FILENO, getpgrp());
    }
  }
}

}  // namespace airdist
