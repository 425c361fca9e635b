// Keys from a file descriptor (standard input): the only reader of it.
//
// Terminal mode (raw mode held by the caller): each read takes whatever
// has been typed, up to a block; after a lone ESC the source waits about
// 100 ms for a byte before taking it as Escape. Pipe mode (a pipe or a
// file): 4 KiB blocks, no timing. In both, a read of 0 bytes, a hang-up
// (EIO) or any other failure of the descriptor is the end of input, so the
// program never spins or hangs there.
//
// Before every read or poll that may block, `before_wait` is called: the
// program's output must be on the screen before it waits for the user.
#ifndef AIRDIST_CONSOLE_FD_KEYS_H_
#define AIRDIST_CONSOLE_FD_KEYS_H_

#include <functional>

#include "console/key_decoder.h"
#include "console/key_source.h"

namespace airdist {

class FdKeySource : public KeySource {
 public:
  static constexpr int kEscapeWaitMs = 100;
  static constexpr int kBlockSize = 4096;

  FdKeySource(int fd, KeyDecoder::Mode mode, std::function<void()> before_wait);

  Key NextKey() override;

 private:
  // Waits up to `timeout_ms` (-1: no limit) for the descriptor to have
  // something to say; false when the time ran out.
  bool WaitReadable(int timeout_ms);
  // Reads one block into the decoder, or tells it the input ended.
  void ReadBlock();

  int fd_;
  KeyDecoder decoder_;
  std::function<void()> before_wait_;
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_FD_KEYS_H_
