// The program run with arguments: a route of cities, a batch of pairs or
// the table, written in one of the formats, for scripts. Everything it
// touches comes in through CommandLineIo, so it runs the same on the real
// devices and on strings.
#ifndef AIRDIST_CLI_COMMAND_LINE_H_
#define AIRDIST_CLI_COMMAND_LINE_H_

#include <string>
#include <vector>

#include "console/streams.h"
#include "places/message_text.h"
#include "support/status.h"

namespace airdist {

struct CommandLineIo {
  InputStream& in;    // standard input, for --batch without a file or "-"
  OutputStream& out;  // standard output
  OutputStream& err;  // standard error: "airdist: ..." messages
  FileOpener& files;  // for --batch FILE
};

// Exit statuses: a Status's exit_status() where one says why.
inline constexpr int kStatusDone = static_cast<int>(StatusKind::kOk);
// A city not found or ambiguous, a bad batch line, an unreadable file, or
// standard output that could not be written.
inline constexpr int kStatusFailed = static_cast<int>(StatusKind::kFailed);
// A usage error: an unknown option, a missing value, one city alone.
inline constexpr int kStatusUsage = static_cast<int>(StatusKind::kUsage);

// Which way a batch's common lines take: kFast writes a plain line of two
// places whose leg DecidedLeg decides straight from its digits, where the
// options are those that path covers; kGeneral measures and writes every
// line by the format's LegWriter. The bytes are the same: kGeneral is for
// the tests that hold them to it.
enum class BatchPath { kFast, kGeneral };

// Runs the command line for `args`, the arguments after the program's
// name, and returns the exit status. Flushes both outputs before it
// returns. When standard output fails it stops as soon as it notices.
// `charset` is what the messages' reader is shown text from outside in
// (see message_text.h): kUtf8 where the locale's characters are UTF-8.
int RunCommandLine(const std::vector<std::string>& args, CommandLineIo& io,
                   MessageCharset charset = MessageCharset::kAscii,
                   BatchPath batch_path = BatchPath::kFast);

}  // namespace airdist

#endif  // AIRDIST_CLI_COMMAND_LINE_H_
