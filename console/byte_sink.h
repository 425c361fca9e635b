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
#include <cstring>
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

  // Write(bytes), without a call while they fit the sink's window: the
  // console writes some 30 short runs a dialogue cycle.
  void Put(std::string_view bytes) {
    if (window_ != nullptr &&
        bytes.size() <= static_cast<size_t>(window_end_ - window_)) {
      std::memcpy(window_, bytes.data(), bytes.size());
      window_ += bytes.size();
      return;
    }
    Write(bytes);
  }

 protected:
  // Where Put copies bytes as Write would take them, from window_ up to
  // window_end_, a buffer of the sink's own: null where it holds none. A
  // sink that opens a window takes window_'s place as what it holds at
  // the start of each of its own calls, as Put never calls it.
  char* window_ = nullptr;
  char* window_end_ = nullptr;
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_BYTE_SINK_H_
