#include "devices/fd_keys.h"

#include <errno.h>

#include <chrono>
#include <string_view>
#include <utility>

#include "devices/fd_io.h"

namespace airdist {

FdKeySource::FdKeySource(int fd, KeyDecoder::Mode mode,
                         std::function<void()> before_wait, int resume_notice)
    : fd_(fd),
      mode_(mode),
      decoder_(mode),
      before_wait_(std::move(before_wait)),
      resume_notice_(resume_notice) {}

std::optional<Key> FdKeySource::KeyAtHand() {
  if (resumed_) {
    resumed_ = false;
    return Key{Key::Kind::kResumed, 0};
  }
  return decoder_.TakeKey();
}

size_t FdKeySource::CharactersAtHand(char* codes, size_t size) {
  if (resumed_) return 0;  // reported first, by KeyAtHand
  return decoder_.TakeCharacters(codes, size);
}

Key FdKeySource::NextKey() {
  for (;;) {
    if (resumed_) {
      resumed_ = false;
      return Key{Key::Kind::kResumed, 0};
    }
    if (std::optional<Key> key = decoder_.TakeKey()) return *key;
    const bool timed = decoder_.AwaitsTimeout();
    Readiness ready = Readiness::kReady;
    if (mode_ == KeyDecoder::Mode::kTerminal || resume_notice_ >= 0) {
      // Keys typed ahead are taken at once: the output waits for the next
      // real wait, and goes out in one write then.
      ready = AwaitInput(fd_, resume_notice_, 0);
      if (ready == Readiness::kTimedOut) {
        if (before_wait_) before_wait_();
        const int wait_ms =
            timed ? static_cast<int>(
                        decoder_.WaitLeft(std::chrono::steady_clock::now())
                            .count())
                  : -1;
        ready = AwaitInput(fd_, resume_notice_, wait_ms);
      }
    } else if (before_wait_) {
      before_wait_();  // a pipe with nothing else to watch: the read waits
    }
    switch (ready) {
      case Readiness::kTimedOut:
        decoder_.TimePassed();
        break;
      case Readiness::kReady:
        Read();
        break;
      case Readiness::kWake:
        break;
    }
    // Also after a read: it may have waited out a stop in the background.
    resumed_ = TakeResumeNotice();
  }
}

void FdKeySource::Read() {
  char block[kBlockSize];
  const size_t size = mode_ == KeyDecoder::Mode::kTerminal ? 1 : sizeof block;
  const IoResult got = ReadSome(fd_, block, size, resume_notice_);
  if (got.bytes > 0) {
    decoder_.Feed(std::string_view(block, got.bytes),
                  std::chrono::steady_clock::now());
  } else if (got.error != EAGAIN) {  // EAGAIN: the resume notice came
    const bool hang_up =
        got.error == EIO && mode_ == KeyDecoder::Mode::kTerminal;
    if (!hang_up) read_error_ = got.error;
    decoder_.FeedEnd();
  }
}

bool FdKeySource::TakeResumeNotice() {
  if (resume_notice_ < 0) return false;
  bool noticed = false;
  char notes[64];
  while (ReadNow(resume_notice_, notes, sizeof notes).bytes > 0) {
    noticed = true;
  }
  return noticed;
}

}  // namespace airdist
