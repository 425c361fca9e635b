// The operands of the command line, held to its mode.
#ifndef AIRDIST_CLI_OPERANDS_H_
#define AIRDIST_CLI_OPERANDS_H_

#include <string>
#include <vector>

#include "cli/options.h"

namespace airdist {

// Checks `operands` against `options.mode` (and --explain, and whether the
// places of --matrix come from a batch) and moves them into `options`:
// the cities, the batch's file or the list's prefix. `file_given` says
// --batch=FILE or --list=PREFIX gave one already. Returns the usage
// message, as it follows "airdist: ", or empty when they fit.
std::string TakeOperands(std::vector<std::string> operands, bool file_given,
                         Options& options);

}  // namespace airdist

#endif  // AIRDIST_CLI_OPERANDS_H_
