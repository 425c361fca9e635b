// A case of a usage error, for the tables of the options' tests: the
// arguments and the message they give.
#ifndef AIRDIST_TESTING_CLI_USAGE_ERROR_CASE_H_
#define AIRDIST_TESTING_CLI_USAGE_ERROR_CASE_H_

#include <string>
#include <vector>

namespace airdist {

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  std::string error;
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_USAGE_ERROR_CASE_H_
