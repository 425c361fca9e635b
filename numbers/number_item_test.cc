#include "numbers/number_item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace airdist {
namespace {

// The text the whole numbers had by printf's "%.0Lf", over every length.
TEST(NumberTextTest, WholeNumbersAsPrintfWroteThem) {
  std::vector<long double> values;
  uint64_t power = 1;
  for (int k = 0; k <= 15; ++k, power *= 10) {
    for (uint64_t v : {power - 1, power, power + 1, 7 * power + 3}) {
      values.push_back(static_cast<long double>(v));
    }
  }
  values.push_back(4503599627370495.0L);
  uint64_t state = 12345;
  for (int i = 0; i < 10000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    values.push_back(static_cast<long double>((state >> 12) >> (i % 52)));
  }
  for (long double magnitude : values) {
    if (magnitude == 0 || magnitude > 4503599627370495.0L) continue;
    for (long double value : {magnitude, -magnitude}) {
      char digits[64];
      std::snprintf(digits, sizeof digits, "%.0Lf", magnitude);
      const std::string want =
          std::string(value < 0 ? "-" : " ") + digits + " ";
      ASSERT_EQ(NumberText(value), want);
    }
  }
}

TEST(NumberTextTest, WholeNumbers) {
  struct Case {
    long double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0L, " 0 "},
      {-0.0L, " 0 "},
      {7, " 7 "},
      {14, " 14 "},
      {337, " 337 "},
      {-12, "-12 "},
      {4503599627370495.0L, " 4503599627370495 "},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text);
}

}  // namespace
}  // namespace airdist
