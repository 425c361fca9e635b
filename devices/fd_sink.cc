#include "devices/fd_sink.h"

#include <cstring>

#include "devices/fd_io.h"

namespace airdist {

FdSink::FdSink(int fd, size_t flush_threshold)
    : fd_(fd), flush_threshold_(flush_threshold) {}

void FdSink::Write(std::string_view bytes) {
  if (lost_) return;
  // Reserved at the first write, not at the start: standard error's sink
  // mostly writes nothing.
  if (buffer_.capacity() < flush_threshold_) buffer_.reserve(flush_threshold_);
  buffer_.append(bytes);
  if (buffer_.size() >= flush_threshold_) Flush();
}

void FdSink::Flush() {
  if (lost_ || buffer_.empty()) return;
  const IoResult sent = WriteAll(fd_, buffer_);
  buffer_.clear();
  if (sent.error != 0) {
    lost_ = true;
    throw OutputLost{ErrorText(sent.error)};
  }
}

}  // namespace airdist
