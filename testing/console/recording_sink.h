// A sink that keeps every byte in memory: the transcript of the screen.
#ifndef AIRDIST_TESTING_CONSOLE_RECORDING_SINK_H_
#define AIRDIST_TESTING_CONSOLE_RECORDING_SINK_H_

#include <string>
#include <string_view>

#include "console/byte_sink.h"

namespace airdist {

class RecordingSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  const std::string& bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_CONSOLE_RECORDING_SINK_H_
