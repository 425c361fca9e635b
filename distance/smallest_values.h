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
#include <span>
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

  // Add(value_of(v)) for each of `values`, in one loop whose row is held in
  // registers where `count` is at most kSorted: its length known to the
  // compiler, not read again for each number.
  template <typename Item, typename ValueOf>
  void AddEach(std::span<const Item> values, ValueOf value_of) {
    switch (count_) {
      case 1:
        return AddSorted<1>(values, value_of);
      case 2:
        return AddSorted<2>(values, value_of);
      case 3:
        return AddSorted<3>(values, value_of);
      case 4:
        return AddSorted<4>(values, value_of);
      case 5:
        return AddSorted<5>(values, value_of);
      case 6:
        return AddSorted<6>(values, value_of);
      case 7:
        return AddSorted<7>(values, value_of);
      case 8:
        return AddSorted<8>(values, value_of);
      default:
        for (const Item& item : values) Add(value_of(item));
    }
  }

 private:
  template <size_t kCount, typename Item, typename ValueOf>
  void AddSorted(std::span<const Item> values, ValueOf value_of) {
    static_assert(kCount <= kSorted);
    std::array<double, kCount> row;
    std::copy_n(sorted_.begin(), kCount, row.begin());
    for (const Item& item : values) {
      double value = value_of(item);
      for (size_t i = 0; i < kCount; ++i) {
        const double low = std::min(row[i], value);
        value = std::max(row[i], value);
        row[i] = low;
      }
    }
    std::copy_n(row.begin(), kCount, sorted_.begin());
    added_ += values.size();
  }

  size_t count_;
  size_t added_ = 0;
  std::array<double, kSorted> sorted_;  // ascending, unused ones infinite
  std::vector<double> heap_;
};

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_SMALLEST_VALUES_H_
