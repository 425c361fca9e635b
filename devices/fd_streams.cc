#include "devices/fd_streams.h"

#include <errno.h>
#include <fcntl.h>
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

// The sink throws once and then drops every byte, so the first reason is
// the only one.
void FdOutput::Write(std::string_view bytes) {
  try {
    sink_.Write(bytes);
  } catch (const OutputLost& lost) {
    failure_ = lost.reason;
  }
}

void FdOutput::Flush() {
  try {
    sink_.Flush();
  } catch (const OutputLost& lost) {
    failure_ = lost.reason;
  }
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
