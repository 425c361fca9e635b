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

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace airdist {

using Clock = std::chrono::steady_clock;

enum class Output { kPipe, kFile, kClosedPipe };

struct Outcome {
  std::string output;
  // Exit status; 128 + signal; -1: did not end in time; kNotRun: could not
  // be run, which has failed the test already.
  int status = kNotRun;
  static constexpr int kNotRun = -2;
};

// A call failed: the test fails, saying why.
inline void FailedCall(const char* call, int error = errno) {
  ADD_FAILURE() << call << ": " << std::strerror(error);
}

// Waits for `pid`, a child of this process, until `deadline`.
inline int Wait(pid_t pid, Clock::time_point deadline) {
  if (pid <= 0) {
    ADD_FAILURE() << "no child to wait for: " << pid;
    return Outcome::kNotRun;
  }
  int status = 0;
  while (Clock::now() < deadline) {
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (ended < 0 && errno != EINTR) {
      FailedCall("waitpid");  // not ours: not to be signalled either
      return Outcome::kNotRun;
    }
    poll(nullptr, 0, 5);
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return -1;
}

// Runs the program with `input` on a pipe, which is closed once written.
// The script must fit the pipe's buffer (64 KiB). A call that fails fails
// the test, and the outcome's status is then kNotRun.
inline Outcome RunWith(const std::string& input, Output output) {
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  int in[2], out[2];
  char file_name[] = "/tmp/airdist_output_XXXXXX";
  if (pipe(in) != 0) {
    FailedCall("pipe");
    return {};
  }
  if (pipe(out) != 0) {
    FailedCall("pipe");
    close(in[0]);
    close(in[1]);
    return {};
  }
  int out_fd = out[1];
  if (output == Output::kFile) out_fd = mkstemp(file_name);
  const int mkstemp_error = errno;
  if (output == Output::kClosedPipe) close(out[0]);
  const pid_t pid = out_fd < 0 ? -1 : fork();
  const int fork_error = errno;
  if (pid == 0) {
    if (dup2(in[0], 0) < 0 || dup2(out_fd, 1) < 0) _exit(126);
    for (int fd : {in[0], in[1], out[0], out[1], out_fd}) {
      if (fd > 1) close(fd);
    }
    execl(AIRDIST_BINARY, "airdist", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (output == Output::kFile && out_fd >= 0) close(out_fd);
  if (pid < 0) {
    if (out_fd < 0) {
      FailedCall("mkstemp", mkstemp_error);
    } else {
      FailedCall("fork", fork_error);
      if (output == Output::kFile) unlink(file_name);
    }
    close(in[1]);
    if (output != Output::kClosedPipe) close(out[0]);
    return {};
  }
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
  }
  if (output != Output::kClosedPipe) close(out[0]);
  run.status = Wait(pid, deadline);
  if (output == Output::kFile) {
    const int fd = open(file_name, O_RDONLY);
    if (fd < 0) FailedCall("open");
    char block[4096];
    for (ssize_t n; fd >= 0 && (n = read(fd, block, sizeof block)) > 0;) {
      run.output.append(block, static_cast<size_t>(n));
    }
    if (fd >= 0) close(fd);
    unlink(file_name);
  }
  return run;
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_PIPED_RUN_H_
