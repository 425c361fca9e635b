// airdist: the airline distance between two cities. With no arguments the
// program is the dialogue on standard input and output; with arguments it
// is the command line for scripts.
#include <unistd.h>

#include <string>
#include <vector>

#include "app/standard_console.h"
#include "cli/command_line.h"
#include "devices/fd_streams.h"
#include "devices/terminal.h"
#include "dialogue/program.h"

int main(int argc, char** argv) {
  if (argc <= 1) return airdist::RunOnStandardConsole(airdist::RunProgram);

  // A closed standard output must be reported, not end the process
  // silently by SIGPIPE.
  airdist::IgnoreBrokenPipe();
  airdist::FdInput in(STDIN_FILENO, false);
  airdist::FdOutput out(STDOUT_FILENO);
  airdist::FdOutput err(STDERR_FILENO);
  airdist::FdFiles files;
  airdist::CommandLineIo io{in, out, err, files};
  return airdist::RunCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), io);
}
