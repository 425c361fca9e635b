// The command line's real devices: file descriptors for standard input,
// output and error, and the files named on the command line. The only
// place of the command line that calls read, write and open.
#ifndef AIRDIST_CLI_FD_STREAMS_H_
#define AIRDIST_CLI_FD_STREAMS_H_

#include <memory>
#include <string>
#include <string_view>

#include "cli/streams.h"
#include "console/fd_sink.h"

namespace airdist {

// Reads `fd` as it comes, a block per call; a failure other than EINTR
// ends the input and is kept as the reason. Closes `fd` when it owns it.
class FdInput : public InputStream {
 public:
  FdInput(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~FdInput() override;
  FdInput(const FdInput&) = delete;
  FdInput& operator=(const FdInput&) = delete;

  size_t Read(char* buffer, size_t size) override;
  std::string failure() const override { return failure_; }

 private:
  int fd_;
  bool owned_;
  std::string failure_;
};

// Bytes for `fd`, held and written in blocks of 64 KiB, and at Flush.
class FdOutput : public OutputStream {
 public:
  explicit FdOutput(int fd) : sink_(fd, nullptr) {}

  void Write(std::string_view bytes) override { sink_.Write(bytes); }
  void Flush() override { sink_.Flush(); }
  std::string failure() const override;

 private:
  FdSink sink_;
};

class FdFiles : public FileOpener {
 public:
  std::unique_ptr<InputStream> Open(const std::string& path,
                                    std::string* error) override;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_FD_STREAMS_H_
