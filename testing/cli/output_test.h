// The test of a table of command lines run on strings and their whole
// output, instantiated by each file that holds such a table.
#ifndef AIRDIST_TESTING_CLI_OUTPUT_TEST_H_
#define AIRDIST_TESTING_CLI_OUTPUT_TEST_H_

#include <gtest/gtest.h>

#include "testing/cli/command_line_cases.h"
#include "testing/cli/command_line_run.h"

namespace airdist {

class OutputTest : public testing::TestWithParam<Case> {};

TEST_P(OutputTest, WritesExactly) {
  const CommandLineRun run = RunOnStrings(GetParam().args);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, GetParam().err);
  EXPECT_EQ(run.status, GetParam().status);
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_OUTPUT_TEST_H_
