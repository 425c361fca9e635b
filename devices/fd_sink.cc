#include "devices/fd_sink.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "devices/fd_io.h"

namespace airdist {

FdSink::FdSink(int fd, size_t flush_threshold)
    : fd_(fd), flush_threshold_(flush_threshold) {}

void FdSink::TakeWindow() {
  if (window_ == nullptr) return;
  used_ = static_cast<size_t>(window_ - buffer_.get());
  // Closed until the call ends: a call within the call takes nothing.
  window_ = nullptr;
  window_end_ = nullptr;
}

void FdSink::OpenWindow() {
  // A threshold of 0 sends every write: no window.
  const size_t end =
      flush_threshold_ == 0 ? 0 : std::min(capacity_, flush_threshold_ - 1);
  if (lost_ || used_ >= end) {
    window_ = nullptr;
    window_end_ = nullptr;
    return;
  }
  window_ = buffer_.get() + used_;
  window_end_ = buffer_.get() + end;
}

char* FdSink::Room(size_t size) {
  TakeWindow();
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
  OpenWindow();
  return buffer_.get() + used_;
}

void FdSink::Commit(size_t size) {
  TakeWindow();
  used_ += size;
  if (used_ >= flush_threshold_) Flush();
  OpenWindow();
}

void FdSink::Write(std::string_view bytes) {
  TakeWindow();
  // The dialogue writes some 30 short runs a cycle: a run that fits is one
  // copy. An empty run takes the other path, so that no copy is made to a
  // buffer not yet made.
  if (bytes.size() - 1 < capacity_ - used_) {
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    if (used_ >= flush_threshold_) Flush();
    OpenWindow();
    return;
  }
  WriteGrowing(bytes);
  OpenWindow();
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
  TakeWindow();
  if (lost_ || used_ == 0) {
    OpenWindow();
    return;
  }
  const IoResult sent = WriteAll(fd_, std::string_view(buffer_.get(), used_));
  used_ = 0;
  if (sent.error != 0) {
    lost_ = true;
    capacity_ = 0;  // every later write takes WriteGrowing, which drops it
    OpenWindow();   // none from now on
    throw OutputLost{ErrorText(sent.error)};
  }
  OpenWindow();
}

}  // namespace airdist
