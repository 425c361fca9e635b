#include "app/standard_console.h"

#include <unistd.h>

#include "devices/fd_keys.h"
#include "devices/fd_sink.h"
#include "devices/terminal.h"

namespace airdist {
namespace {

// Gives back what the program changed at start: the output still held
// first, while the terminal is as the program used it, then the terminal's
// settings and the signal handlers. Returns the exit status.
int ProgramStop(FdSink& sink, RunOutcome outcome) {
  try {
    sink.Flush();
  } catch (const OutputLost&) {
    // Nothing more can be shown; the stop goes on.
  }
  ReleaseConsole();
  return ExitStatus(outcome);
}

}  // namespace

int RunOnStandardConsole(Dialogue dialogue) {
  IgnoreBrokenPipe();
  const bool terminal = IsTerminal(STDIN_FILENO) && EnterRawMode(STDIN_FILENO);

  FdSink sink(STDOUT_FILENO);
  FdKeySource keys(
      STDIN_FILENO,
      terminal ? KeyDecoder::Mode::kTerminal : KeyDecoder::Mode::kPipe,
      [&sink] { sink.Flush(); }, ResumeNotice());
  return ProgramStop(sink, dialogue(keys, sink));
}

}  // namespace airdist
