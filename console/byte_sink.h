// Where the console's bytes go: the real output device or a test's
// recorder. The console layer never calls the OS itself.
//
// Lost output, the one contract of every output device: when the device
// can take no more bytes (a closed pipe, a hang-up, a full disk), the
// Write or Flush that finds out throws OutputLost, once, carrying the
// system's text for the failure ("Broken pipe"); every later byte is
// dropped and nothing throws again. What a loss means is decided where
// the device is held: the dialogue ends at once, quietly, as there is no
// screen left to report on; the command line's OutputStream (streams.h)
// catches it and keeps the text, to report it and end with its own
// status.
#ifndef AIRDIST_CONSOLE_BYTE_SINK_H_
#define AIRDIST_CONSOLE_BYTE_SINK_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace airdist {

// Thrown by a sink whose device can take no more bytes, as above.
struct OutputLost {
  std::string reason;  // strerror's text: "Broken pipe", ...
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Takes the bytes; a buffering sink may hold them until Flush. Either
  // may throw OutputLost, as above.
  virtual void Write(std::string_view bytes) = 0;
  // Room for `size` bytes at the end of what the sink holds, to be written
  // in place and then taken by Commit, sparing a copy; null where the sink
  // holds no such buffer or takes no more bytes: the caller then Writes.
  // Nothing written there is the sink's until Commit.
  virtual char* Room(size_t size) {
    static_cast<void>(size);
    return nullptr;
  }
  // Takes the first `size` bytes written at the last Room, `size` at most
  // what it asked for. May throw OutputLost as Write does.
  virtual void Commit(size_t size) { static_cast<void>(size); }
  // Sends everything held. Called before the program waits for a key and
  // at stop.
  virtual void Flush() {}
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_BYTE_SINK_H_
