// The test of a table of usage errors (the arguments and the message they
// give), instantiated by each file that holds such a table.
#ifndef AIRDIST_TESTING_CLI_USAGE_ERROR_TEST_H_
#define AIRDIST_TESTING_CLI_USAGE_ERROR_TEST_H_

#include <gtest/gtest.h>

#include "cli/options.h"
#include "testing/cli/usage_error_case.h"

namespace airdist {

class UsageErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(UsageErrorTest, SaysWhat) {
  const ParsedOptions parsed = ParseOptions(GetParam().args);
  EXPECT_EQ(parsed.status.message(), GetParam().error);
  EXPECT_EQ(parsed.status.kind(), StatusKind::kUsage);
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_USAGE_ERROR_TEST_H_
