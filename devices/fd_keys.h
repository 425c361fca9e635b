// Keys from a file descriptor (standard input): the only reader of it.
//
// Terminal mode (raw mode held by the caller): one byte per read, so no
// byte is taken that the program does not ask a key for: what is typed
// after the last key it takes is left to the next reader (the shell).
// After a lone ESC or a sequence begun, the source waits for a byte until
// the decoder's wait from that ESC is over, and after a CR that an LF may
// complete about 100 ms, before going on without one. Pipe mode (a pipe
// or a file): 4 KiB blocks, no timing. A descriptor left non-blocking is
// waited on, never spun on.
//
// A read of 0 bytes is the end of input, and so is any failure of the
// read, so the program never spins or hangs there; a failure other than a
// terminal's hang-up (EIO in terminal mode) is also kept in read_error()
// for the caller to report.
//
// A resume notice (see ResumeNotice), when given, is watched while the
// source waits and looked at after each read: each time it is found
// readable, NextKey reports one kResumed ahead of the keys not yet taken.
//
// Before every wait that may block, `before_wait` is called: the program's
// output must be on the screen before it waits for the user. On a
// terminal, keys already typed are read without it.
#ifndef AIRDIST_DEVICES_FD_KEYS_H_
#define AIRDIST_DEVICES_FD_KEYS_H_

#include <functional>

#include "console/key_decoder.h"
#include "console/key_source.h"

namespace airdist {

class FdKeySource : public KeySource {
 public:
  static constexpr int kBlockSize = 4096;

  // `resume_notice`: a non-blocking descriptor, or -1 for none.
  FdKeySource(int fd, KeyDecoder::Mode mode, std::function<void()> before_wait,
              int resume_notice = -1);

  Key NextKey() override;
  std::optional<Key> KeyAtHand() override;
  size_t CharactersAtHand(char* codes, size_t size) override;

  // 0, or the errno value of the read that failed and ended the input.
  int read_error() const { return read_error_; }

 private:
  // Reads what the mode allows into the decoder, or tells it the input
  // ended.
  void Read();
  // Empties the resume notice; true when it held anything.
  bool TakeResumeNotice();

  int fd_;
  KeyDecoder::Mode mode_;
  KeyDecoder decoder_;
  std::function<void()> before_wait_;
  int resume_notice_;
  bool resumed_ = false;  // noticed, not yet reported
  int read_error_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_DEVICES_FD_KEYS_H_
