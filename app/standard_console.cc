#include "app/standard_console.h"

#include <unistd.h>

#include <exception>
#include <new>
#include <string_view>

#include "devices/fd_io.h"
#include "devices/fd_keys.h"
#include "devices/fd_sink.h"
#include "devices/terminal.h"

namespace airdist {
namespace {

// "airdist: ", the parts and a newline on standard error, in one write and
// from a fixed buffer; a part too long is cut.
void Report(std::string_view what, std::string_view detail = {}) {
  char line[1024];
  size_t length = 0;
  for (std::string_view part : {std::string_view("airdist: "), what,
                                detail.empty() ? detail : ": ", detail}) {
    const size_t room = sizeof line - 1 - length;
    const size_t taken = part.size() < room ? part.size() : room;
    part.copy(line + length, taken);
    length += taken;
  }
  line[length++] = '\n';
  WriteAll(STDERR_FILENO, std::string_view(line, length));
}

// Gives back what the program changed at start: the output still held
// first, while the terminal is as the program used it, then the terminal's
// settings and the signal handlers.
void GiveBack(FdSink& sink) {
  try {
    sink.Flush();
  } catch (const OutputLost&) {
    // Nothing more can be shown; the stop goes on.
  }
  ReleaseConsole();
}

// The stop after a run that ended: returns the exit status.
int ProgramStop(FdSink& sink, const FdKeySource& keys, RunOutcome outcome) {
  GiveBack(sink);
  if (const int error = keys.read_error(); error != 0) {
    Report("cannot read standard input", ErrorText(error));
    return 1;
  }
  return ExitStatus(outcome);
}

[[noreturn]] void OnTerminate() {
  ReleaseConsole();
  if (std::current_exception()) {
    ReportCurrentException();
  } else {
    Report("unexpected failure");
  }
  _exit(1);
}

}  // namespace

int RunOnStandardConsole(Dialogue dialogue) {
  ReportUncaughtFailures();
  IgnoreBrokenPipe();
  const bool terminal = IsTerminal(STDIN_FILENO) && EnterRawMode(STDIN_FILENO);

  FdSink sink(STDOUT_FILENO, FdSink::kDialogueFlushThreshold);
  FdKeySource keys(
      STDIN_FILENO,
      terminal ? KeyDecoder::Mode::kTerminal : KeyDecoder::Mode::kPipe,
      [&sink] { sink.Flush(); }, ResumeNotice());
  RunOutcome outcome;
  try {
    outcome = dialogue(keys, sink);
  } catch (...) {
    // The terminal first: the report must reach a screen in its own mode.
    GiveBack(sink);
    ReportCurrentException();
    return 1;
  }
  return ProgramStop(sink, keys, outcome);
}

void ReportCurrentException() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    Report("out of memory");
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("unexpected failure");
  }
}

void ReportUncaughtFailures() { std::set_terminate(OnTerminate); }

}  // namespace airdist
