#include "devices/fd_sink.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

namespace airdist {

FdSink::FdSink(int fd) : fd_(fd) { buffer_.reserve(kFlushThreshold); }

void FdSink::Write(std::string_view bytes) {
  if (lost_) return;
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushThreshold) Flush();
}

void FdSink::Flush() {
  if (lost_) return;
  size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor left non-blocking by whoever started us: wait for
      // room rather than spin.
      pollfd p{fd_, POLLOUT, 0};
      poll(&p, 1, -1);
    } else {
      // A write of nothing has no errno.
      const int error = n < 0 ? errno : EIO;
      lost_ = true;
      buffer_.clear();
      throw OutputLost{std::strerror(error)};
    }
  }
  buffer_.clear();
}

}  // namespace airdist
