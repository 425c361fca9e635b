#include "cli/fd_streams.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "console/fd_io.h"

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

FdOutput::FdOutput(int fd) : fd_(fd) { buffer_.reserve(kBlockSize); }

void FdOutput::Write(std::string_view bytes) {
  if (error_ != 0) return;
  buffer_.append(bytes);
  if (buffer_.size() >= kBlockSize) Flush();
}

void FdOutput::Flush() {
  if (error_ == 0) error_ = WriteAll(fd_, buffer_).error;
  buffer_.clear();
}

std::string FdOutput::failure() const {
  return error_ == 0 ? std::string() : ErrorText(error_);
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
