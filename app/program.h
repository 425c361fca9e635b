// The whole program on the devices it is given: start-up, the opening
// lines, the table fill and the main loop.
#ifndef AIRDIST_APP_PROGRAM_H_
#define AIRDIST_APP_PROGRAM_H_

#include "console/byte_sink.h"
#include "console/key_source.h"

namespace airdist {

// Returns when the program is to stop: after an answer to "RUN AGAIN? "
// that is not yes, after an error report, or when the input ends with no
// character held. The caller then stops the program.
void RunProgram(KeySource& keys, ByteSink& screen);

}  // namespace airdist

#endif  // AIRDIST_APP_PROGRAM_H_
