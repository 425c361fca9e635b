// The command line's view of its devices: an input of bytes read in
// blocks, an output that remembers why it failed, and the files named on
// the command line. The real ones are in devices/fd_streams.h; tests use
// string-backed ones.
#ifndef AIRDIST_CONSOLE_STREAMS_H_
#define AIRDIST_CONSOLE_STREAMS_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "console/byte_sink.h"

namespace airdist {

class InputStream {
 public:
  virtual ~InputStream() = default;
  // Reads up to `size` bytes into `buffer` and returns how many; 0 at the
  // end of the input or on a failure, after which failure() says why.
  virtual size_t Read(char* buffer, size_t size) = 0;
  // Empty while the input reads well; else what went wrong ("Is a
  // directory").
  virtual std::string failure() const = 0;
};

// Bytes out, held and sent in blocks: a sink whose lost output (see
// byte_sink.h) is caught where the command line holds it. It never
// throws: once a write has failed (a closed pipe, a full disk) every later
// byte is dropped and failure() says why, the OutputLost's reason; the
// command line looks at it and reports.
class OutputStream : public ByteSink {
 public:
  virtual std::string failure() const = 0;
  // failure() is not empty; a stream that keeps its reason answers without
  // copying it, as the batch asks after every line.
  virtual bool failed() const { return !failure().empty(); }
};

class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // The file at `path` for reading, or null with the reason in `*error`.
  virtual std::unique_ptr<InputStream> Open(const std::string& path,
                                            std::string* error) = 0;
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_STREAMS_H_
