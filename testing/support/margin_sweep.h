// Test support: what a sweep of a fast path's decisions near its margin
// found, and the one check every margin is held to: as shipped it decides
// some cases and none wrongly; with a quarter of it, some wrongly.
#ifndef AIRDIST_TESTING_SUPPORT_MARGIN_SWEEP_H_
#define AIRDIST_TESTING_SUPPORT_MARGIN_SWEEP_H_

#include <gtest/gtest.h>

#include <cstdio>

namespace airdist {

struct MarginSweep {
  int decided = 0;  // cases the fast path decided
  int wrong = 0;    // of them, those that differ from the reference
};

// Checks `shipped` and `quarter` (the same sweep with the margin divided
// by four) and prints their counts under `path`'s name.
inline void ExpectTheMarginHoldsAndAQuarterFails(const char* path,
                                                 const MarginSweep& shipped,
                                                 const MarginSweep& quarter) {
  EXPECT_GT(shipped.decided, 0) << path;
  EXPECT_EQ(shipped.wrong, 0) << path;
  EXPECT_GT(quarter.wrong, 0) << path;
  std::printf(
      "%s: a quarter of the margin decides %d wrongly, the margin %d of %d\n",
      path, quarter.wrong, shipped.wrong, shipped.decided);
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_SUPPORT_MARGIN_SWEEP_H_
