// The arguments read by getopt_long, each option into its value, as
// ParseOptions (cli/options.h) takes them: the scan itself, before any rule
// of what goes with what and before the operands are given their meaning.
#ifndef AIRDIST_CLI_ARGUMENT_SCAN_H_
#define AIRDIST_CLI_ARGUMENT_SCAN_H_

#include <string>
#include <vector>

#include "cli/option_rules.h"
#include "cli/options.h"
#include "distance/direct.h"
#include "places/unit_words.h"
#include "support/status.h"

namespace airdist {

// What the scan read: the values, what was given, and the operands.
struct Scan {
  Options options;
  OptionsSeen seen;
  bool value_given = false;   // --batch=FILE or --list=PREFIX
  Mode asked = Mode::kRoute;  // kHelp or kVersion once asked for
  std::vector<std::string> operands;
  Length step;    // --step as given, 0 for none
  Status status;  // the first bad option or value; then no more
};

// Reads `args` (the arguments after the program's name) with getopt_long,
// each option into its value, stopping at the first that is bad, whose
// usage error is then the status; looks at no rule of what goes with what.
// An argument that begins with '-' and a digit or '.' is an operand, its
// '-' kept. Uses getopt_long's global state, reset on each call; not for
// two threads.
Scan ScanArguments(const std::vector<std::string>& args);

}  // namespace airdist

#endif  // AIRDIST_CLI_ARGUMENT_SCAN_H_
