#include "devices/fd_sink.h"

#include "devices/fd_io.h"

#include <cstring>

namespace airdist {

FdSink::FdSink(int fd) : fd_(fd) { buffer_.reserve(kFlushThreshold); }

void FdSink::Write(std::string_view bytes) {
  if (lost_) return;
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushThreshold) Flush();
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
