// The command line run in the test's own process on string-backed
// streams (the real program on pipes is testing/app's RunOnPipes), and
// the reading back of what it wrote.
#ifndef AIRDIST_TESTING_CLI_COMMAND_LINE_RUN_H_
#define AIRDIST_TESTING_CLI_COMMAND_LINE_RUN_H_

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/console/string_streams.h"

namespace airdist {

// What the command line wrote and returned.
struct CommandLineRun {
  std::string out;
  std::string err;
  int status = -1;
};

// RunCommandLine on `args` (without the program's name), standard input
// holding `input` and `files` the files it may open.
CommandLineRun RunOnStrings(const std::vector<std::string>& args,
                            const std::string& input = "",
                            const StringFiles& files = {},
                            BatchPath batch_path = BatchPath::kFast);

// The lines of `text`, each ended by LF (a last line without one is left
// out).
std::vector<std::string> Lines(const std::string& text);

// The fields of a csv line as RFC 4180 reads them: a quoted field (a
// position's name) is kept whole with its comma, a doubled quote inside
// quotes is one quote.
std::vector<std::string> CsvFields(const std::string& line);

// The second line of a csv output, after its header: the first record.
std::string FirstRecord(const std::string& csv);

// The fields of that first record.
std::vector<std::string> RecordFields(const std::string& csv);

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_COMMAND_LINE_RUN_H_
