// Keys from a file descriptor (standard input): the only reader of it.
//
// Terminal mode (raw mode held by the caller): each read takes whatever
// has been typed, up to a block; after a lone ESC, or a CR that an LF may
// complete, the source waits about 100 ms for a byte before going on
// without one. Pipe mode (a pipe or a file): 4 KiB blocks, no timing. In
// both, a read of 0 bytes, a hang-up (EIO) or any other failure of the
// descriptor is the end of input, so the program never spins or hangs
// there.
//
// A resume notice (see ResumeNotice), when given, is watched while the
// source waits and looked at after each read: each time it is found
// readable, NextKey reports one kResumed ahead of the keys not yet taken.
//
// Before every wait that may block, `before_wait` is called: the program's
// output must be on the screen before it waits for the user.
#ifndef AIRDIST_DEVICES_FD_KEYS_H_
#define AIRDIST_DEVICES_FD_KEYS_H_

#include <functional>

#include "console/key_decoder.h"
#include "console/key_source.h"

namespace airdist {

class FdKeySource : public KeySource {
 public:
  static constexpr int kEscapeWaitMs = 100;
  static constexpr int kBlockSize = 4096;

  // `resume_notice`: a non-blocking descriptor, or -1 for none.
  FdKeySource(int fd, KeyDecoder::Mode mode, std::function<void()> before_wait,
              int resume_notice = -1);

  Key NextKey() override;

 private:
  enum class Event { kInput, kResumed, kTimedOut };

  // Waits up to `timeout_ms` (-1: no limit) for the descriptor to have
  // something to say, or for the resume notice.
  Event Wait(int timeout_ms);
  // Reads one block into the decoder, or tells it the input ended.
  void ReadBlock();
  // Empties the resume notice; true when it held anything.
  bool TakeResumeNotice();

  int fd_;
  KeyDecoder decoder_;
  std::function<void()> before_wait_;
  int resume_notice_;
  bool resumed_ = false;  // noticed, not yet reported
};

}  // namespace airdist

#endif  // AIRDIST_DEVICES_FD_KEYS_H_
