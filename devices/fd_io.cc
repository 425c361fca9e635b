/*
 * Wraps read, write and poll so that callers see neither interruptions nor short writes. ReadNow
 * makes the actual read; ReadSome repeats it, sleeping in poll between attempts, and WriteAll does
 * the like for output while counting what has gone out.
 */
#include "devices/fd_io.h"

#include <errno.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

namespace airdist {
namespace {

// Monotonic, so setting the system clock cannot stretch or cut short a wait.
long long MonotonicMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// Waits, however long it takes, for `events` on `fd`; 0, or the errno of
// a failed poll.
int AwaitEvents(int fd, short events) {
  for (;;) {
    pollfd p{fd, events, 0};
    // A hang-up or error on the descriptor also ends the poll; the caller's next read or write
    // then reports it.
    if (poll(&p, 1, -1) >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

}  // namespace

IoResult ReadNow(int fd, char* buffer, size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buffer, size);
    if (n >= 0) return {static_cast<size_t>(n), 0};
    // Both names for "would block" become EAGAIN, the one value ReadSome compares with.
    if (errno != EINTR) return {0, WouldBlock(errno) ? EAGAIN : errno};
  }
}

IoResult ReadSome(int fd, char* buffer, size_t size, int wake) {
  for (;;) {
    const IoResult got = ReadNow(fd, buffer, size);
    if (got.error != EAGAIN) return got;
    if (wake >= 0) {
      if (AwaitInput(fd, wake, -1) == Readiness::kWake) return {0, EAGAIN};
    } else if (const int error = AwaitEvents(fd, POLLIN); error != 0) {
      return {0, error};
    }
  }
}

IoResult WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0) {
      // Retrying here could loop forever without progress.
      return {done, EIO};
    } else if (WouldBlock(errno)) {
      if (const int error = AwaitEvents(fd, POLLOUT); error != 0) {
        return {done, error};
      }
    } else if (errno != EINTR) {
      return {done, errno};
    }
  }
  return {done, 0};
}

Readiness AwaitInput(int fd, int wake, int timeout_ms) {
  const long long deadline = MonotonicMs() + timeout_ms;
  for (;;) {
    int left = -1;
    if (timeout_ms >= 0) {
      const long long now = MonotonicMs();
      // Worked out anew on each pass: a signal 20 ms into a 50 ms wait leaves 30.
      left = now >= deadline ? 0 : static_cast<int>(deadline - now);
    }
    pollfd p[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    const int n = poll(p, wake >= 0 ? 2 : 1, left);
    if (n > 0) {
      // The first entry decides, so `fd` wins when both descriptors are ready.
      return p[0].revents == 0 ? Readiness::kWake : Readiness::kReady;
    }
    if (n == 0) return Readiness::kTimedOut;
    if (errno != EINTR) return Readiness::kReady;
  }
}

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace airdist
