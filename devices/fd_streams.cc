#include "devices/fd_streams.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

namespace airdist {

FdInput::~FdInput() {
  if (owned_) close(fd_);
}

size_t FdInput::Read(char* buffer, size_t size) {
  if (!failure_.empty()) return 0;
  for (;;) {
    const ssize_t n = read(fd_, buffer, size);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno == EINTR) continue;
    failure_ = std::strerror(errno);
    return 0;
  }
}

FdOutput::FdOutput(int fd) : fd_(fd) { buffer_.reserve(kBlockSize); }

void FdOutput::Write(std::string_view bytes) {
  if (error_ != 0) return;
  buffer_.append(bytes);
  if (buffer_.size() >= kBlockSize) Flush();
}

void FdOutput::Flush() {
  for (size_t done = 0; error_ == 0 && done < buffer_.size();) {
    const ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Left non-blocking by whoever started us: wait for room.
      pollfd p{fd_, POLLOUT, 0};
      poll(&p, 1, -1);
    } else if (n == 0 || errno != EINTR) {
      error_ = n < 0 ? errno : EIO;
    }
  }
  buffer_.clear();
}

std::string FdOutput::failure() const {
  return error_ == 0 ? std::string() : std::strerror(error_);
}

std::unique_ptr<InputStream> FdFiles::Open(const std::string& path,
                                           std::string* error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<FdInput>(fd, true);
}

}  // namespace airdist
