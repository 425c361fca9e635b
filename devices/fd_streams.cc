#include "devices/fd_streams.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "devices/fd_io.h"

namespace airdist {

FdInput::~FdInput() {
  if (owned_) close(fd_);
}

size_t FdInput::Read(char* buffer, size_t size) {
  if (!failure_.empty() || size == 0) return 0;
  const IoResult got = ReadSome(fd_, buffer, size);
  if (got.error != 0) failure_ = ErrorText(got.error);
  return got.bytes;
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

void FdOutput::Commit(size_t size) {
  try {
    sink_.Commit(size);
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
    *error = ErrorText(errno);
    return nullptr;
  }
  return std::make_unique<FdInput>(fd, true);
}

}  // namespace airdist
