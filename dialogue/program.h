// The whole program on the devices it is given: start-up, the opening
// lines, the table fill and the main loop.
#ifndef AIRDIST_DIALOGUE_PROGRAM_H_
#define AIRDIST_DIALOGUE_PROGRAM_H_

#include "console/byte_sink.h"
#include "console/key_source.h"

namespace airdist {

// How a run ended.
enum class RunOutcome {
  kNormalEnd,     // an answer to "RUN AGAIN? " that is not yes
  kInputEnded,    // the input ended with no character held
  kRunTimeError,  // a run-time error, after its report
  kOutputLost,    // the screen could take no more bytes
};

// The process's exit status for `outcome`: 1 after a run-time error, so
// that a caller can tell a failed run; 0 for every other end.
int ExitStatus(RunOutcome outcome);

// Runs the program until it is to stop, and tells how it ended. The
// caller then stops the program: the bytes still held by `screen` are
// not flushed here.
RunOutcome RunProgram(KeySource& keys, ByteSink& screen);

}  // namespace airdist

#endif  // AIRDIST_DIALOGUE_PROGRAM_H_
