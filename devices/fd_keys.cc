#include "devices/fd_keys.h"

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
                         std::function<void()> before_wait, int resume_notice)
    : fd_(fd),
      decoder_(mode),
      before_wait_(std::move(before_wait)),
      resume_notice_(resume_notice) {}

Key FdKeySource::NextKey() {
  for (;;) {
    if (resumed_) {
      resumed_ = false;
      return Key{Key::Kind::kResumed, 0};
    }
    if (std::optional<Key> key = decoder_.TakeKey()) return *key;
    if (before_wait_) before_wait_();
    const bool timed = decoder_.AwaitsTimeout();
    // A pipe with no notice to watch and no time limit: the read waits.
    const Event event = timed || resume_notice_ >= 0
                            ? Wait(timed ? kEscapeWaitMs : -1)
                            : Event::kInput;
    switch (event) {
      case Event::kTimedOut:
        decoder_.TimePassed();
        break;
      case Event::kInput:
        ReadBlock();
        break;
      case Event::kResumed:
        break;
    }
    // Also after a read: it may have waited out a stop in the background.
    resumed_ = TakeResumeNotice();
  }
}

FdKeySource::Event FdKeySource::Wait(int timeout_ms) {
  const long long deadline = MonotonicMs() + timeout_ms;
  for (;;) {
    int left = -1;
    if (timeout_ms >= 0) {
      const long long now = MonotonicMs();
      left = now >= deadline ? 0 : static_cast<int>(deadline - now);
    }
    pollfd p[2] = {{fd_, POLLIN, 0}, {resume_notice_, POLLIN, 0}};
    const int n = poll(p, resume_notice_ >= 0 ? 2 : 1, left);
    if (n > 0) {
      // Data, or a hang-up the read will report.
      return p[1].revents != 0 && p[0].revents == 0 ? Event::kResumed
                                                    : Event::kInput;
    }
    if (n == 0) return Event::kTimedOut;
    if (errno != EINTR) return Event::kInput;  // the read finds what is wrong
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
      if (Wait(-1) == Event::kResumed) return;
      continue;
    }
    decoder_.FeedEnd();  // 0 bytes, EIO (hang-up) or a broken descriptor
    return;
  }
}

bool FdKeySource::TakeResumeNotice() {
  if (resume_notice_ < 0) return false;
  bool noticed = false;
  char notes[64];
  while (read(resume_notice_, notes, sizeof notes) > 0) noticed = true;
  return noticed;
}

}  // namespace airdist
