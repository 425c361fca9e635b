#include "bench/timed_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern char** environ;

namespace airdist {

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::exit(2);
}

// The pipes and files are opened close-on-exec, so the child keeps only
// its standard input and output.
pid_t Spawn(char** argv, int stdin_fd, int stdout_fd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stdin_fd, 0);
  posix_spawn_file_actions_adddup2(&actions, stdout_fd, 1);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    errno = error;
    Fail(argv[0]);
  }
  return pid;
}

int WaitFor(pid_t pid, rusage* usage) {
  int status = 0;
  if (wait4(pid, &status, 0, usage) < 0) Fail("wait4");
  return status;
}

// Microseconds from the spawn until `prompt` has arrived, or -1 when the
// output ended before it.
double TimeToPrompt(char** argv, std::string_view prompt) {
  int in_pipe[2];
  int out_pipe[2];
  if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0) {
    Fail("pipe2");
  }
  Clock::time_point start = Clock::now();
  pid_t pid = Spawn(argv, in_pipe[0], out_pipe[1]);
  close(in_pipe[0]);
  close(out_pipe[1]);

  std::string received;
  double micros = -1;
  char buffer[4096];
  while (true) {
    ssize_t n = read(out_pipe[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    received.append(buffer, static_cast<size_t>(n));
    if (received.find(prompt) != std::string::npos) {
      micros = std::chrono::duration<double, std::micro>(Clock::now() - start)
                   .count();
      break;
    }
  }
  close(in_pipe[1]);
  while (read(out_pipe[0], buffer, sizeof buffer) > 0) {
  }
  close(out_pipe[0]);
  rusage usage;
  WaitFor(pid, &usage);
  return micros;
}

// Microseconds from the spawn until the program has ended, its output read.
double TimeToExit(char** argv) {
  int in_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  int out_pipe[2];
  if (in_fd < 0 || pipe2(out_pipe, O_CLOEXEC) != 0) Fail("open");
  Clock::time_point start = Clock::now();
  pid_t pid = Spawn(argv, in_fd, out_pipe[1]);
  close(in_fd);
  close(out_pipe[1]);
  char buffer[4096];
  while (true) {
    ssize_t n = read(out_pipe[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
  }
  close(out_pipe[0]);
  rusage usage;
  int status = WaitFor(pid, &usage);
  double micros =
      std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? micros : -1;
}

}  // namespace airdist
