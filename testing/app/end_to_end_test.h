// The test of a table of the real program's runs (arguments and input in,
// status and both outputs out), instantiated by each file that holds one.
#ifndef AIRDIST_TESTING_APP_END_TO_END_TEST_H_
#define AIRDIST_TESTING_APP_END_TO_END_TEST_H_

#include <gtest/gtest.h>

#include "testing/app/end_to_end_run.h"

namespace airdist {

class EndToEndTest : public testing::TestWithParam<Case> {};

TEST_P(EndToEndTest, StatusAndBothOutputs) {
  const Case& c = GetParam();
  const Ran ran = RunProgram(c.args, c.input);
  EXPECT_EQ(ran.status, c.status);
  EXPECT_EQ(ran.out, c.out);
  EXPECT_EQ(ran.err, c.err);
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_APP_END_TO_END_TEST_H_
