#include "cli/nearest_names.h"

#include <algorithm>
#include <limits>

namespace airdist {

size_t AlignmentDistance(std::string_view a, std::string_view b) {
  // Three rows of the table: two back, one back, this one.
  std::vector<size_t> before(b.size() + 1), previous(b.size() + 1),
      current(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t substitution = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                             previous[j - 1] + substitution});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

std::vector<int16_t> NearestNames(const CityTable& table,
                                  std::string_view upper_text) {
  const size_t limit = (upper_text.size() + 1) / 4;
  size_t best = std::numeric_limits<size_t>::max();
  std::vector<int16_t> nearest;
  if (limit == 0) return nearest;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const std::string_view name = table.names[static_cast<size_t>(n)];
    size_t distance = AlignmentDistance(upper_text, name);
    if (name.size() > upper_text.size()) {
      distance = std::min(
          distance,
          AlignmentDistance(upper_text, name.substr(0, upper_text.size())));
    }
    if (distance > limit || distance > best) continue;
    if (distance < best) {
      best = distance;
      nearest.clear();
    }
    nearest.push_back(n);
  }
  return nearest;
}

}  // namespace airdist
