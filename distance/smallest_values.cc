#include "distance/smallest_values.h"

#include <limits>

namespace airdist {

SmallestValues::SmallestValues(size_t count) : count_(count) {
  sorted_.fill(std::numeric_limits<double>::infinity());
  if (count_ > kSorted) heap_.reserve(count_);
}

}  // namespace airdist
