// airdist: the airline distance between two cities. With no arguments the
// program is the dialogue on standard input and output; with arguments it
// is the command line for scripts.
#include <unistd.h>

#include <string>
#include <vector>

#include "app/standard_console.h"
#include "cli/command_line.h"
#include "devices/fd_streams.h"
#include "devices/locale_charset.h"
#include "devices/terminal.h"
#include "dialogue/program.h"

namespace {

int RunCommandLineOnStandardStreams(int argc, char** argv) {
  airdist::FdInput in(STDIN_FILENO, false);
  airdist::FdOutput out(STDOUT_FILENO);
  airdist::FdOutput err(STDERR_FILENO);
  airdist::FdFiles files;
  airdist::CommandLineIo io{in, out, err, files};
  return airdist::RunCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), io,
      airdist::LocaleIsUtf8() ? airdist::MessageCharset::kUtf8
                              : airdist::MessageCharset::kAscii);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc <= 1) return airdist::RunOnStandardConsole(airdist::RunProgram);

  airdist::ReportUncaughtFailures();
  // A reader that has read enough (`| head -1`) ends the program as it
  // ends the standard tools: quietly, by SIGPIPE.
  airdist::EndOnBrokenPipe();
  try {
    return RunCommandLineOnStandardStreams(argc, argv);
  } catch (...) {
    airdist::ReportCurrentException();
    return 1;
  }
}
