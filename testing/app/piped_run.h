// Test support: the program run with its standard input on a pipe that is
// closed once the script is written, and its output on a pipe, a file or
// a pipe already closed. Every run has a deadline, so a hang fails the test
// instead of stalling it.
#ifndef AIRDIST_TESTING_PIPED_RUN_H_
#define AIRDIST_TESTING_PIPED_RUN_H_

#include <string>

#include "testing/app/child_process.h"

namespace airdist {

// Where the program's standard output goes.
enum class Output { kPipe, kFile, kClosedPipe };

// What a piped run of the program gave (not the dialogue's own RunOutcome,
// which is how its main loop ended).
struct PipedRun {
  // Everything it wrote: read from the pipe or the file; nothing from a
  // closed pipe.
  std::string output;
  // Exit status; 128 + signal; -1: did not end in time (it has been
  // killed); kNotRun: could not be run, which has failed the test already.
  int status = kNotRun;
  static constexpr int kNotRun = kNotWaited;
};

// Runs the program with `input` on a pipe, which is closed once written,
// and its output as `output` says; SIGPIPE is ignored in this process from
// then on. The script must fit the pipe's buffer (64 KiB). A call that
// fails fails the test, and the status is then kNotRun.
PipedRun RunOnPipes(const std::string& input, Output output);

}  // namespace airdist

#endif  // AIRDIST_TESTING_PIPED_RUN_H_
