// Which options go together: the rules the command line's options are held
// to once all of them are read, as one table, each rule an option, the
// options it excludes and the message that names the one given.
#ifndef AIRDIST_CLI_OPTION_RULES_H_
#define AIRDIST_CLI_OPTION_RULES_H_

#include <cstddef>
#include <string>

#include "cli/format_table.h"

namespace airdist {

// What the options asked for, as far as the rules look: each flag is an
// option given (points and step with a value; model and decimals at all,
// even their defaults).
struct OptionsSeen {
  bool batch = false;
  bool list = false;
  bool airports = false;
  bool direct = false;
  bool near = false;
  bool count = false;  // --count or --kind
  bool explain = false;
  bool points = false;
  bool step = false;
  bool decimals = false;
  bool model = false;
  bool course = false;
  bool matrix = false;
  bool rhumb = false;  // --line=rhumb
  size_t units = 0;    // how many --units named; 0 when not given
  Format format = Format::kText;
};

// The message (what follows "airdist: ") of the first rule that `seen`
// breaks, in the table's order, naming the first of the excluded options
// given; empty when it breaks none.
std::string BrokenRule(const OptionsSeen& seen);

}  // namespace airdist

#endif  // AIRDIST_CLI_OPTION_RULES_H_
