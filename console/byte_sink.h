// Where the console's bytes go: the real output device or a test's
// recorder. The console layer never calls the OS itself.
#ifndef AIRDIST_CONSOLE_BYTE_SINK_H_
#define AIRDIST_CONSOLE_BYTE_SINK_H_

#include <string>
#include <string_view>

namespace airdist {

// Thrown by a sink whose device can take no more bytes (a closed pipe, a
// hang-up, a full disk). The run then ends quietly: there is no screen
// left to report on.
struct OutputLost {};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Takes the bytes; a buffering sink may hold them until Flush. Either
  // may throw OutputLost.
  virtual void Write(std::string_view bytes) = 0;
  // Sends everything held. Called before the program waits for a key and
  // at stop.
  virtual void Flush() {}
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_BYTE_SINK_H_
