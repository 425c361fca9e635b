// The `count` smallest of the numbers added one by one, for a search that
// wants only the largest of them: up to kSorted of them in a sorted row
// that each new number is passed down by min and max, with no branch on
// numbers that come in no order (a branch mispredicted costs more than
// the row's few instructions); past that in a heap, the largest on top.
#ifndef AIRDIST_DISTANCE_SMALLEST_VALUES_H_
#define AIRDIST_DISTANCE_SMALLEST_VALUES_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace airdist {

class SmallestValues {
 public:
  static constexpr size_t kSorted = 8;

  // `count` 1 or more.
  explicit SmallestValues(size_t count);

  // Whether `count` numbers have been added.
  bool full() const { return added_ >= count_; }
  // The largest of the `count` smallest added, once full; before, the
  // largest added where count is at most kSorted (else undefined).
  double top() const {
    return count_ <= kSorted ? sorted_[count_ - 1] : heap_.front();
  }

  // `value`, no NaN.
  void Add(double value) {
    ++added_;
    if (count_ <= kSorted) {
      for (size_t i = 0; i < count_; ++i) {
        const double low = std::min(sorted_[i], value);
        value = std::max(sorted_[i], value);
        sorted_[i] = low;
      }
    } else if (heap_.size() < count_) {
      heap_.push_back(value);
      std::push_heap(heap_.begin(), heap_.end());
    } else if (value < heap_.front()) {
      std::pop_heap(heap_.begin(), heap_.end());
      heap_.back() = value;
      std::push_heap(heap_.begin(), heap_.end());
    }
  }

 private:
  size_t count_;
  size_t added_ = 0;
  std::array<double, kSorted> sorted_;  // ascending, unused ones infinite
  std::vector<double> heap_;
};

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_SMALLEST_VALUES_H_
