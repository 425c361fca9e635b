// The usage summary that --help prints: the forms of the command, the
// options and the exit statuses, in lines that fit 80 columns.
#ifndef AIRDIST_CLI_USAGE_TEXT_H_
#define AIRDIST_CLI_USAGE_TEXT_H_

namespace airdist {

extern const char kUsageText[];

}  // namespace airdist

#endif  // AIRDIST_CLI_USAGE_TEXT_H_
