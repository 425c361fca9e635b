// Temporary wiring: the opening screen to standard output.
#include <unistd.h>

#include "app/program.h"
#include "support/error_report.h"

namespace {

class StdoutSink : public airdist::ByteSink {
 public:
  void Write(std::string_view bytes) override { buffer_.append(bytes); }
  void Flush() override {
    size_t done = 0;
    while (done < buffer_.size()) {
      ssize_t n = write(1, buffer_.data() + done, buffer_.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    buffer_.clear();
  }

 private:
  std::string buffer_;
};

class NoKeys : public airdist::KeySource {
 public:
  airdist::Key NextKey() override {
    return {airdist::Key::Kind::kEndOfInput, 0};
  }
};

class StdoutRelease : public airdist::ConsoleRelease {
 public:
  explicit StdoutRelease(StdoutSink& sink) : sink_(sink) {}
  void Release() override { sink_.Flush(); }

 private:
  StdoutSink& sink_;
};

}  // namespace

int main() {
  StdoutSink sink;
  NoKeys keys;
  airdist::RunProgram(keys, sink);
  StdoutRelease release(sink);
  airdist::ProgramStop(release);
}
