// Test support: the paths' tests' fixture, the arithmetic reset and the
// sphere's angle constants computed before each test.
#ifndef AIRDIST_TESTING_DISTANCE_PATH_FIXTURE_H_
#define AIRDIST_TESTING_DISTANCE_PATH_FIXTURE_H_

#include <gtest/gtest.h>

#include "distance/course.h"
#include "support/run_time_error.h"

namespace airdist {

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  AngleConstants angles_;
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_DISTANCE_PATH_FIXTURE_H_
