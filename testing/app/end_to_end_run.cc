#include "testing/app/end_to_end_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace airdist {

// Starts the program with `args` (none: argv holds only its name) on the
// given descriptors; the child keeps no other.
pid_t Start(const std::vector<std::string>& args, int in, int out, int err,
            const ChildSetup& setup) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (setup.address_space != RLIM_INFINITY) {
    const rlimit limit{setup.address_space, setup.address_space};
    setrlimit(RLIMIT_AS, &limit);
  }
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  for (int fd = 3; fd < 64; ++fd) close(fd);
  std::vector<char*> argv = {const_cast<char*>("airdist")};
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  execv(AIRDIST_BINARY, argv.data());
  _exit(127);
}

// Runs the program with `args` (none: argv holds only its name), `input`
// written to its standard input, which is then closed. Every run has a
// deadline, so a hang fails the test instead of stalling it.
Ran RunProgram(const std::vector<std::string>& args, const std::string& input,
               Stdout where, const ChildSetup& setup) {
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const int full = open("/dev/full", O_WRONLY);
  if (where == Stdout::kClosedPipe) close(out[0]);
  const pid_t pid =
      Start(args, setup.stdin_fd >= 0 ? setup.stdin_fd : in[0],
            where == Stdout::kFull ? full : out[1], err[1], setup);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  close(full);
  if (where == Stdout::kClosedPipe) out[0] = -1;
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  Ran ran;
  size_t written = 0;
  if (input.empty()) {
    close(in[1]);
    in[1] = -1;
  }
  while (Clock::now() < deadline &&
         (in[1] >= 0 || out[0] >= 0 || err[0] >= 0)) {
    pollfd polls[3] = {
        {in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    if (poll(polls, 3, 100) <= 0) continue;
    if (in[1] >= 0 && polls[0].revents != 0) {
      const ssize_t n =
          write(in[1], input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      if (n < 0 || written == input.size()) {
        close(in[1]);
        in[1] = -1;
      }
    }
    for (int i : {1, 2}) {
      int& fd = i == 1 ? out[0] : err[0];
      if (fd < 0 || polls[i].revents == 0) continue;
      char block[65536];
      const ssize_t n = read(fd, block, sizeof block);
      if (n <= 0) {
        close(fd);
        fd = -1;
      } else {
        (i == 1 ? ran.out : ran.err).append(block, static_cast<size_t>(n));
      }
    }
  }
  for (int fd : {in[1], out[0], err[0]}) {
    if (fd >= 0) close(fd);
  }
  int status = 0;
  while (Clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ran.status =
          WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return ran;
    }
    poll(nullptr, 0, 5);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return ran;
}

}  // namespace airdist
