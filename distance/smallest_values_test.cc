// SmallestValues against a sort of what was added, at counts on both
// sides of its sorted row's size, with ties, zeros and huge numbers.
#include "distance/smallest_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace airdist {
namespace {

TEST(SmallestValues, TopIsTheCountthSmallestAdded) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> pick(0, 40);
  for (const size_t count : {size_t{1}, size_t{2}, size_t{5}, size_t{7},
                             SmallestValues::kSorted, size_t{9}, size_t{50}}) {
    SmallestValues smallest(count);
    std::vector<double> added;
    for (int i = 0; i < 300; ++i) {
      // Few distinct numbers, so that ties come often.
      const int n = pick(random);
      const double value = n == 40   ? std::numeric_limits<double>::max()
                           : n == 39 ? 0.0
                                     : n * 0.25;
      smallest.Add(value);
      added.push_back(value);
      ASSERT_EQ(smallest.full(), added.size() >= count);
      if (!smallest.full()) continue;
      std::vector<double> sorted = added;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(smallest.top(), sorted[count - 1])
          << "count " << count << " after " << added.size();
    }
  }
}

}  // namespace
}  // namespace airdist
