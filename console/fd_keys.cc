#include "console/fd_keys.h"

#include <errno.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <string_view>
#include <utility>

namespace airdist {
namespace {

long long MonotonicMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

}  // namespace

FdKeySource::FdKeySource(int fd, KeyDecoder::Mode mode,
                         std::function<void()> before_wait)
    : fd_(fd), decoder_(mode), before_wait_(std::move(before_wait)) {}

Key FdKeySource::NextKey() {
  for (;;) {
    if (std::optional<Key> key = decoder_.TakeKey()) return *key;
    if (before_wait_) before_wait_();
    if (decoder_.AwaitsTimeout() && !WaitReadable(kEscapeWaitMs)) {
      decoder_.TimePassed();
      continue;
    }
    ReadBlock();
  }
}

bool FdKeySource::WaitReadable(int timeout_ms) {
  const long long deadline = MonotonicMs() + timeout_ms;
  for (;;) {
    int left = -1;
    if (timeout_ms >= 0) {
      const long long now = MonotonicMs();
      left = now >= deadline ? 0 : static_cast<int>(deadline - now);
    }
    pollfd p{fd_, POLLIN, 0};
    const int n = poll(&p, 1, left);
    if (n > 0) return true;  // data, or a hang-up the read will report
    if (n == 0) return false;
    if (errno != EINTR) return true;  // let the read find out what is wrong
  }
}

void FdKeySource::ReadBlock() {
  char block[kBlockSize];
  for (;;) {
    const ssize_t n = read(fd_, block, sizeof block);
    if (n > 0) {
      decoder_.Feed(std::string_view(block, static_cast<size_t>(n)));
      return;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Left non-blocking by whoever started us: wait instead of spinning.
      WaitReadable(-1);
      continue;
    }
    decoder_.EndOfInput();  // 0 bytes, EIO (hang-up) or a broken descriptor
    return;
  }
}

}  // namespace airdist
