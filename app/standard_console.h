// The real devices at the edge of the program: standard input as the
// keyboard (a terminal in raw mode, or a pipe or file), standard output as
// the screen, standard error for what ended a run, and the program stop.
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
// at a stop, taken again when brought back). Output goes out in one write
// whenever a key is awaited, and at stop; once it can no longer be written
// (a closed pipe) the dialogue ends at once, quietly. The stop flushes the
// output, puts the terminal's settings back and removes the handlers.
//
// The screen never shows why a run failed; standard error does, after the
// stop, and the status is then 1:
//  - standard input could not be read (not its end, nor a terminal's
//    hang-up): "airdist: cannot read standard input: Is a directory";
//  - the dialogue threw anything: as ReportCurrentException says.
// Installs the terminate handler of ReportUncaughtFailures first.
int RunOnStandardConsole(Dialogue dialogue);

// The last handler of an edge of the program, called in a catch block:
// writes on standard error "airdist: out of memory" for std::bad_alloc,
// "airdist: " and what() for any other std::exception, and "airdist:
// unexpected failure" for anything else, each with a newline. Allocates
// nothing, since memory may be what ran out.
void ReportCurrentException();

// For what no handler can catch (an exception thrown while another one
// unwinds, as a destructor that allocates does when memory has run out,
// or out of a noexcept function): a terminate handler that gives the
// terminal back (see ReleaseConsole), reports as ReportCurrentException
// and ends the process with status 1, not by SIGABRT.
void ReportUncaughtFailures();

}  // namespace airdist

#endif  // AIRDIST_APP_STANDARD_CONSOLE_H_
