#include "devices/fd_sink.h"

#include <cstring>

#include "devices/fd_io.h"

namespace airdist {

FdSink::FdSink(int fd, size_t flush_threshold)
    : fd_(fd), flush_threshold_(flush_threshold) {}

void FdSink::Write(std::string_view bytes) {
  if (lost_) return;
  // Reserved at the first write, not at the start: standard error's sink
  // mostly writes nothing. A short first write (a one-shot's answer, a
  // message) gets a small block, which a start's heap holds in the pages
  // it has already touched; the threshold's block only once more comes.
  if (buffer_.size() + bytes.size() > buffer_.capacity() &&
      buffer_.capacity() < flush_threshold_) {
    const bool short_first = buffer_.empty() && bytes.size() <= kFirstRoom;
    buffer_.reserve(short_first ? kFirstRoom : flush_threshold_);
  }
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
