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
  char* const room = Room(bytes.size());
  if (room == nullptr) return;
  if (!bytes.empty()) std::memcpy(room, bytes.data(), bytes.size());
  Commit(bytes.size());
}

void FdSink::Flush() {
  if (lost_ || used_ == 0) return;
  const IoResult sent = WriteAll(fd_, std::string_view(buffer_.get(), used_));
  used_ = 0;
  if (sent.error != 0) {
    lost_ = true;
    throw OutputLost{ErrorText(sent.error)};
  }
}

}  // namespace airdist
