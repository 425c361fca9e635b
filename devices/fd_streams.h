// The command line's real devices: file descriptors for standard input,
// output and error, and the files named on the command line.
#ifndef AIRDIST_DEVICES_FD_STREAMS_H_
#define AIRDIST_DEVICES_FD_STREAMS_H_

#include <memory>
#include <string>
#include <string_view>

#include "console/streams.h"
#include "devices/fd_sink.h"

namespace airdist {

// Reads `fd` as it comes, a block per call, waiting on a descriptor left
// non-blocking; a failure ends the input and is kept as the reason.
// Closes `fd` when it owns it.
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

// Bytes for `fd` through an FdSink, held and written in blocks of 128 KiB,
// and at Flush; a descriptor left non-blocking is waited on. The sink's
// OutputLost is caught here, where the command line holds its output, and
// its reason kept as failure(), for the command line to report and to end
// with its own exit status. A closed pipe ends the process by SIGPIPE
// before the write returns (see EndOnBrokenPipe), as with the standard
// tools; with SIGPIPE ignored it is noted as EPIPE like any other failure.
class FdOutput : public OutputStream {
 public:
  explicit FdOutput(int fd) : sink_(fd) {}

  void Write(std::string_view bytes) override;
  char* Room(size_t size) override {
    return failure_.empty() ? sink_.Room(size) : nullptr;
  }
  void Commit(size_t size) override;
  void Flush() override;
  std::string failure() const override { return failure_; }
  bool failed() const override { return !failure_.empty(); }

 private:
  FdSink sink_;
  std::string failure_;  // the lost output's reason
};

class FdFiles : public FileOpener {
 public:
  std::unique_ptr<InputStream> Open(const std::string& path,
                                    std::string* error) override;
};

}  // namespace airdist

#endif  // AIRDIST_DEVICES_FD_STREAMS_H_
