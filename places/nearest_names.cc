#include "places/nearest_names.h"

#include <algorithm>
#include <limits>

namespace airdist {
namespace {

constexpr size_t kFar = std::numeric_limits<size_t>::max() / 2;

// The rows of the alignment table of a text against a name, kept between
// calls so that comparing with every name of the table allocates once.
class Aligner {
 public:
  // The distance of `a` to the whole of `b` or, with `or_beginning`, to
  // b's first a.size() characters if that is less. Anything above `bound`
  // may come out as kFar: the least value of a row never falls in the rows
  // below it, so once a row lies wholly above `bound`, so does the answer.
  size_t Distance(std::string_view a, std::string_view b, size_t bound,
                  bool or_beginning) {
    // Row 0 is the distance to each beginning of b; `before_` is first
    // read when it holds row 0, and every cell of `current_` is written.
    before_.resize(b.size() + 1);
    previous_.resize(b.size() + 1);
    current_.resize(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous_[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
      current_[0] = i;
      size_t least = i;
      for (size_t j = 1; j <= b.size(); ++j) {
        const size_t substitution = a[i - 1] == b[j - 1] ? 0 : 1;
        size_t cell = std::min(std::min(previous_[j], current_[j - 1]) + 1,
                               previous_[j - 1] + substitution);
        if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
          cell = std::min(cell, before_[j - 2] + 1);
        }
        current_[j] = cell;
        least = std::min(least, cell);
      }
      if (least > bound) return kFar;
      std::swap(before_, previous_);
      std::swap(previous_, current_);
    }
    // Column j of the last row is the distance to b's first j characters.
    size_t distance = previous_[b.size()];
    if (or_beginning && b.size() > a.size()) {
      distance = std::min(distance, previous_[a.size()]);
    }
    return distance;
  }

 private:
  std::vector<size_t> before_, previous_, current_;
};

}  // namespace

size_t AlignmentDistance(std::string_view a, std::string_view b) {
  return Aligner().Distance(a, b, kFar, false);
}

std::vector<int16_t> NearestNames(const CityTable& table,
                                  std::string_view upper_text) {
  const size_t limit = (upper_text.size() + 1) / 4;
  size_t best = kFar;
  std::vector<int16_t> nearest;
  if (limit == 0) return nearest;
  Aligner aligner;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const std::string_view name = table.names[static_cast<size_t>(n)];
    const size_t bound = std::min(limit, best);
    // A text longer than a name by more than the bound cannot come near.
    if (upper_text.size() > name.size() + bound) continue;
    const size_t distance = aligner.Distance(upper_text, name, bound, true);
    if (distance > bound) continue;
    if (distance < best) {
      best = distance;
      nearest.clear();
    }
    nearest.push_back(n);
  }
  return nearest;
}

}  // namespace airdist
