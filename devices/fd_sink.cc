#include "devices/fd_sink.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "devices/fd_io.h"

namespace airdist {

FdSink::FdSink(int fd, size_t flush_threshold)
    : fd_(fd), flush_threshold_(flush_threshold) {}

char* FdSink::Room(size_t size) {
  if (lost_) return nullptr;
  if (capacity_ - used_ < size) {
    // Once, at the first write, for the threshold and a row past it; more
    // only for a record longer than that.
    const size_t capacity = std::max(flush_threshold_ + 8192, used_ + size);
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (used_ > 0) std::memcpy(grown.get(), buffer_.get(), used_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
  }
  return buffer_.get() + used_;
}

void FdSink::Commit(size_t size) {
  used_ += size;
  if (used_ >= flush_threshold_) Flush();
}

void FdSink::Write(std::string_view bytes) {
  // The dialogue writes some 30 short runs a cycle: a run that fits is one
  // copy. An empty run takes the other path, so that no copy is made to a
  // buffer not yet made.
  if (bytes.size() - 1 < capacity_ - used_) {
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    if (used_ >= flush_threshold_) Flush();
    return;
  }
  WriteGrowing(bytes);
}

void FdSink::WriteGrowing(std::string_view bytes) {
  if (lost_ || bytes.empty()) return;
  // Made at the first write, not at the start: standard error's sink
  // mostly writes nothing. A short first write (a one-shot's answer, a
  // message) gets a small block, which a start's heap holds in the pages
  // it has already touched; the threshold's block only once more comes.
  const size_t needed = used_ + bytes.size();
  const bool short_first = used_ == 0 && needed <= kFirstRoom;
  const size_t capacity =
      short_first ? kFirstRoom : std::max(needed, flush_threshold_);
  if (capacity > capacity_) {
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used_ > 0) std::memcpy(grown.get(), buffer_.get(), used_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
  }
  std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ = needed;
  if (used_ >= flush_threshold_) Flush();
}

void FdSink::Flush() {
  if (lost_ || used_ == 0) return;
  const IoResult sent = WriteAll(fd_, std::string_view(buffer_.get(), used_));
  used_ = 0;
  if (sent.error != 0) {
    lost_ = true;
    capacity_ = 0;  // every later write takes WriteGrowing, which drops it
    throw OutputLost{ErrorText(sent.error)};
  }
}

}  // namespace airdist
