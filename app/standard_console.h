// The real devices at the edge of the program: standard input as the
// keyboard (a terminal in raw mode, or a pipe or file), standard output as
// the screen, and the program stop.
#ifndef AIRDIST_APP_STANDARD_CONSOLE_H_
#define AIRDIST_APP_STANDARD_CONSOLE_H_

#include "console/byte_sink.h"
#include "console/key_source.h"
#include "dialogue/program.h"

namespace airdist {

using Dialogue = RunOutcome (*)(KeySource& keys, ByteSink& screen);

// Runs `dialogue` on standard input and output, then stops the program
// and returns the exit status for how the run ended. When standard input
// is a terminal, the signal handlers are held from start to stop, and raw
// mode whenever the program has the terminal in the foreground (given back
// at a stop, taken again when brought back). Output goes out in one write whenever a key is awaited, and at
// stop; once it can no longer be written (a closed pipe) the dialogue
// ends at once, quietly. The stop flushes the output, puts the terminal's
// settings back and removes the handlers; it prints nothing.
int RunOnStandardConsole(Dialogue dialogue);

}  // namespace airdist

#endif  // AIRDIST_APP_STANDARD_CONSOLE_H_
