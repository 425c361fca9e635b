#include "testing/app/piped_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace airdist {

PipedRun RunOnPipes(const std::string& input, Output output) {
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
  PipedRun run;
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
  run.status = WaitForChild(pid, deadline);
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
