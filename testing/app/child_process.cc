#include "testing/app/child_process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstring>

namespace airdist {

void FailedCall(const char* call, int error) {
  ADD_FAILURE() << call << ": " << std::strerror(error);
}

int WaitForChild(pid_t pid, Clock::time_point deadline) {
  if (pid <= 0) {
    ADD_FAILURE() << "no child to wait for: " << pid;
    return kNotWaited;
  }
  int status = 0;
  while (Clock::now() < deadline) {
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (ended < 0 && errno != EINTR) {
      FailedCall("waitpid");  // not ours: not to be signalled either
      return kNotWaited;
    }
    poll(nullptr, 0, 5);
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return -1;
}

}  // namespace airdist
