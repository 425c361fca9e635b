// Test support: the program run with its standard input on a pipe that is
// closed once the script is written, and its output on a pipe, a file or
// a pipe already closed. Every run has a deadline, so a hang fails the test
// instead of stalling it.
#ifndef AIRDIST_TESTING_PIPED_RUN_H_
#define AIRDIST_TESTING_PIPED_RUN_H_

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace airdist {

using Clock = std::chrono::steady_clock;

enum class Output { kPipe, kFile, kClosedPipe };

struct Outcome {
  std::string output;
  int status = -1;  // exit status; 128 + signal; -1: did not end in time
};

inline int Wait(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  while (Clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    poll(nullptr, 0, 5);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// Runs the program with `input` on a pipe, which is closed once written.
// The script must fit the pipe's buffer (64 KiB).
inline Outcome RunWith(const std::string& input, Output output) {
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  int in[2], out[2];
  char file_name[] = "/tmp/airdist_output_XXXXXX";
  if (pipe(in) != 0 || pipe(out) != 0) return {};
  int out_fd = out[1];
  if (output == Output::kFile) out_fd = mkstemp(file_name);
  if (output == Output::kClosedPipe) close(out[0]);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out_fd, 1);
    for (int fd : {in[0], in[1], out[0], out[1], out_fd}) {
      if (fd > 1) close(fd);
    }
    execl(AIRDIST_BINARY, "airdist", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (output == Output::kFile) close(out_fd);
  // Small inputs only: they fit the pipe's buffer.
  EXPECT_EQ(write(in[1], input.data(), input.size()),
            static_cast<ssize_t>(input.size()));
  close(in[1]);
  Outcome run;
  if (output == Output::kPipe) {
    char block[4096];
    for (;;) {
      pollfd p{out[0], POLLIN, 0};
      if (poll(&p, 1, 100) == 0) {
        if (Clock::now() > deadline) break;
        continue;
      }
      const ssize_t n = read(out[0], block, sizeof block);
      if (n <= 0) break;
      run.output.append(block, static_cast<size_t>(n));
    }
    close(out[0]);
  }
  run.status = Wait(pid, deadline);
  if (output == Output::kFile) {
    const int fd = open(file_name, O_RDONLY);
    char block[4096];
    for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) {
      run.output.append(block, static_cast<size_t>(n));
    }
    close(fd);
    unlink(file_name);
  }
  return run;
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_PIPED_RUN_H_
