// Test support: what the whole-program runs share, on a pipe or on a
// pseudo-terminal: the clock of their deadlines, the failure of a system
// call, and the wait for a child that may hang.
#ifndef AIRDIST_TESTING_APP_CHILD_PROCESS_H_
#define AIRDIST_TESTING_APP_CHILD_PROCESS_H_

#include <sys/types.h>

#include <cerrno>
#include <chrono>

namespace airdist {

// The clock of every deadline: steady, so that a change of the wall clock
// neither ends a wait early nor stretches it.
using Clock = std::chrono::steady_clock;

// The status of a child that could not be waited for (it is not ours);
// the test has failed already.
constexpr int kNotWaited = -2;

// A call of the test's own process failed: the test fails, saying which
// call and `error`'s text.
void FailedCall(const char* call, int error = errno);

// Waits for `pid`, a child of this process, until `deadline`. Returns its
// exit status, or 128 plus the signal that ended it; -1 when it did not
// end in time, after it has been killed and reaped. A pid that is no
// child of ours (not positive, or refused by waitpid) is never signalled:
// the test fails and the result is kNotWaited.
int WaitForChild(pid_t pid, Clock::time_point deadline);

}  // namespace airdist

#endif  // AIRDIST_TESTING_APP_CHILD_PROCESS_H_
