// SmallestValues against a sort of what was added, at counts on both
// sides of its sorted row's size, with ties, zeros and huge numbers.
#include "distance/smallest_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <span>
#include <utility>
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

// Runs of every length (none too) passed at once, mixed with single adds,
// for every count, the unrolled rows' and the heap's: the same top as the
// sorted list of all added.
TEST(SmallestValues, AddEachMatchesAddingOneByOne) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, 40);
  std::uniform_int_distribution<int> run(0, 12);
  for (size_t count = 1; count <= 12; ++count) {
    SmallestValues smallest(count);
    std::vector<double> added;
    for (int step = 0; step < 60; ++step) {
      std::vector<std::pair<double, int>> items;
      for (int i = run(random); i > 0; --i) {
        items.push_back({pick(random) * 0.5, i});
      }
      if (step % 3 == 0 && !items.empty()) {
        smallest.Add(items.back().first);
        added.push_back(items.back().first);
        items.pop_back();
      }
      smallest.AddEach(std::span<const std::pair<double, int>>(items),
                       [](const std::pair<double, int>& p) { return p.first; });
      for (const auto& item : items) added.push_back(item.first);
      ASSERT_EQ(smallest.full(), added.size() >= count);
      if (!smallest.full()) continue;
      std::vector<double> sorted = added;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(smallest.top(), sorted[count - 1])
          << "count " << count << " step " << step;
    }
  }
}

}  // namespace
}  // namespace airdist
