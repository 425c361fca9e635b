// String-backed streams for tests: input from memory in chosen chunks,
// output into memory with an optional capacity, files from a map.
#ifndef AIRDIST_TESTING_CONSOLE_STRING_STREAMS_H_
#define AIRDIST_TESTING_CONSOLE_STRING_STREAMS_H_

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "console/streams.h"

namespace airdist {

// Hands out `bytes` in reads of at most `chunk` bytes, then the end; or,
// with a failure text, fails once the bytes are out.
class StringInput : public InputStream {
 public:
  explicit StringInput(std::string bytes, size_t chunk = 4096,
                       std::string failure_after = "")
      : bytes_(std::move(bytes)),
        chunk_(chunk),
        failure_after_(std::move(failure_after)) {}

  size_t Read(char* buffer, size_t size) override;
  std::string failure() const override { return failure_; }
  size_t reads() const { return reads_; }

 private:
  std::string bytes_;
  size_t chunk_;
  std::string failure_after_;
  std::string failure_;
  size_t position_ = 0;
  size_t reads_ = 0;
};

// Keeps what is written; with a capacity, fails with `failure_text` once
// more than that would be held.
class StringOutput : public OutputStream {
 public:
  StringOutput() = default;
  StringOutput(size_t capacity, std::string failure_text)
      : capacity_(capacity), failure_text_(std::move(failure_text)) {}

  void Write(std::string_view bytes) override;
  // In place at the end of bytes(), as the real output's buffer.
  char* Room(size_t size) override;
  void Commit(size_t size) override;
  std::string failure() const override { return failure_; }
  const std::string& bytes() const { return bytes_; }

 private:
  size_t room_ = 0;  // where the last Room began: bytes() ends there
  size_t capacity_ = std::string::npos;
  std::string failure_text_;
  std::string failure_;
  std::string bytes_;
};

// Files from a map of names to contents; any other name is missing.
class StringFiles : public FileOpener {
 public:
  std::map<std::string, std::string> files;

  std::unique_ptr<InputStream> Open(const std::string& path,
                                    std::string* error) override;
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_CONSOLE_STRING_STREAMS_H_
