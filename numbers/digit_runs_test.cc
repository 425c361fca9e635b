// The digit runs against the standard library's own digits and division,
// at every length of a number and every power of ten.
#include "numbers/digit_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace airdist {
namespace {

constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();

// Every length from 1 to 20 digits, at both ends of it and between.
std::vector<uint64_t> NumbersOfEveryLength() {
  std::vector<uint64_t> numbers = {
      1, 7, 10, 42, 99, 100, 101, 12345678901234567, kLargest};
  uint64_t power = 1;
  for (int digits = 1; digits <= 19; ++digits) {
    numbers.push_back(power);           // 1 and zeros
    numbers.push_back(power * 10 - 1);  // nines
    numbers.push_back(power + power / 3 + 5);
    power *= 10;
  }
  numbers.push_back(power);  // 10^19, 20 digits
  return numbers;
}

TEST(DigitRunsTest, RenderDigitsIsToString) {
  for (const uint64_t n : NumbersOfEveryLength()) {
    char buffer[24];
    std::memset(buffer, '*', sizeof buffer);
    char* const end = buffer + 22;
    const int count = RenderDigits(n, end);
    const std::string expected = std::to_string(n);
    ASSERT_EQ(count, static_cast<int>(expected.size())) << n;
    EXPECT_EQ(std::string(end - count, end), expected);
    // Nothing before the digits or at their end is written.
    EXPECT_EQ(end[0], '*') << n;
    if (count < 22) {
      EXPECT_EQ(end[-count - 1], '*') << n;
    }
  }
}

TEST(DigitRunsTest, DivideByPowerOfTenIsTheDivision) {
  uint64_t power = 1;
  for (int k = 0; k <= 17; ++k) {
    for (const uint64_t n : NumbersOfEveryLength()) {
      EXPECT_EQ(DivideByPowerOfTen(n, k), n / power) << n << " / 10^" << k;
    }
    power *= 10;
  }
  // Past the table's end, 10^17 still divides.
  EXPECT_EQ(DivideByPowerOfTen(999999999999999999, 18), 9u);
}

TEST(DigitRunsTest, FillAndCopyWriteNothingForNoneOrLess) {
  // Room for CopyDigits' 16-byte moves on both sides.
  char buffer[24] = "abcdefg";
  const std::string from = "zzz" + std::string(16, '#');
  for (const int count : {0, -1, -100}) {
    EXPECT_EQ(Fill(buffer, 'x', count), buffer);
    EXPECT_EQ(Copy(buffer, from.data(), count), buffer);
    EXPECT_EQ(CopyDigits(buffer, from.data(), count), buffer);
  }
  EXPECT_STREQ(buffer, "abcdefg");
  EXPECT_EQ(Fill(buffer + 1, '0', 3), buffer + 4);
  EXPECT_STREQ(buffer, "a000efg");
  EXPECT_EQ(Copy(buffer + 4, "XYZ", 3), buffer + 7);
  EXPECT_STREQ(buffer, "a000XYZ");
}

TEST(DigitRunsTest, CopyDigitsCopiesTheRunItIsGiven) {
  // The source with 16 bytes after the longest run, as the writer keeps it.
  const std::string from = "12345678901234567890" + std::string(16, '#');
  for (int count = 1; count <= 20; ++count) {
    char out[20 + 16];
    std::memset(out, '*', sizeof out);
    EXPECT_EQ(CopyDigits(out, from.data(), count), out + count);
    EXPECT_EQ(std::string(out, static_cast<size_t>(count)),
              from.substr(0, static_cast<size_t>(count)));
    // Past the run, at most 16 bytes are written over, and never past that.
    const int touched = count > 16 ? count : 16;
    EXPECT_EQ(out[touched], '*') << count;
  }
}

}  // namespace
}  // namespace airdist
