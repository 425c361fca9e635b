// Reading and writing a file descriptor as the program finds it: a
// terminal, a pipe, a file or a device, blocking or left non-blocking by
// whoever started the program. Plain OS calls: no state, no buffers, no
// exceptions, no signal dispositions changed.
//
// One error convention: every call returns what it moved and the errno
// value of the call that failed, 0 for none. A call interrupted by a
// signal (EINTR) is made again; a non-blocking descriptor that cannot go
// on yet (EAGAIN) is waited for with poll, never spun on. So EINTR never
// comes back, and EAGAIN only where stated.
#ifndef AIRDIST_DEVICES_FD_IO_H_
#define AIRDIST_DEVICES_FD_IO_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace airdist {

struct IoResult {
  size_t bytes = 0;  // how many bytes were read or written
  int error = 0;     // 0, or the errno value of the failure
};

// Reads at least one and at most `size` (> 0) bytes into `buffer`: bytes
// > 0 and error 0. At the end of the input: bytes 0, error 0. On a
// failure: bytes 0 and the error. With `wake` >= 0, a wait for input also
// ends when `wake` becomes readable: bytes 0, error EAGAIN, and nothing
// of `fd` is taken.
IoResult ReadSome(int fd, char* buffer, size_t size, int wake = -1);

// As ReadSome, but never waits: a non-blocking descriptor with nothing to
// read yet gives bytes 0, error EAGAIN.
IoResult ReadNow(int fd, char* buffer, size_t size);

// Writes all of `bytes`, in as many writes as it takes: error 0 and bytes
// the whole size, or the error and how many bytes went out before it. A
// write that takes nothing counts as EIO.
IoResult WriteAll(int fd, std::string_view bytes);

enum class Readiness {
  kReady,     // `fd` has input, or a hang-up or failure a read will report
  kWake,      // `wake` became readable first
  kTimedOut,  // neither, within the time
};

// Waits up to `timeout_ms` (0: only looks; -1: no limit) for `fd` to be
// readable or `wake` (-1: none) to be. A signal does not extend the time.
// A failure of the wait itself is kReady: the read that follows reports
// what is wrong.
Readiness AwaitInput(int fd, int wake, int timeout_ms);

// The system's text for an errno value: "Is a directory".
std::string ErrorText(int error);

}  // namespace airdist

#endif  // AIRDIST_DEVICES_FD_IO_H_
