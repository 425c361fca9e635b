#include "numbers/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace airdist {
namespace {

// Parses a copy of exactly text.size() bytes, so that a read past the count
// shows up under AddressSanitizer instead of meeting a terminating zero.
ParsedNumber Parse(std::string_view text) {
  auto copy = std::make_unique<char[]>(text.size() + (text.empty() ? 1 : 0));
  text.copy(copy.get(), text.size());
  return ParseNumber(copy.get(), text.size());
}

struct Case {
  const char* text;
  long double value;
  bool notANumber;
  size_t end;
};

// Values that one rounding gives exactly: the expected literals are the
// correctly rounded long doubles of the written decimal.
constexpr Case kCases[] = {
    {"12", 12, false, 2},
    {"-3", -3, false, 2},
    {"+7", 7, false, 2},
    {"2.5", 2.5L, false, 3},
    {".5", 0.5L, false, 2},
    {"5.", 5, false, 2},
    {"1E2", 100, false, 3},
    {"1e+2", 100, false, 4},
    {"1D2", 100, false, 3},
    {"1d-1", 0.1L, false, 4},
    {"25E-1", 2.5L, false, 5},
    {"5.E2", 500, false, 4},
    {"12ABC", 12, false, 2},
    {"5%", 5, false, 1},
    {"5!", 5, false, 1},
    {"5#", 5, false, 1},
    {"5&", 5, false, 1},
    {"12 34", 12, false, 2},
    {"3,5", 3, false, 1},
    {"1E2E3", 100, false, 3},
    {"1.2.3", 1.2L, false, 3},
    {"-0", 0, false, 2},
    // Coordinate texts of the city table.
    {"47.3833", 47.3833L, false, 7},
    {"-.14", -0.14L, false, 4},
    {"0", 0, false, 1},
    {"-153", -153, false, 4},
    {"165.417", 165.417L, false, 7},
    // 18 digits, leading and fraction zeros included, are still a number.
    {"123456789012345678", 123456789012345678.0L, false, 18},
    {"-123456789012345678", -123456789012345678.0L, false, 19},
    {"999999999999999999", 999999999999999999.0L, false, 18},
    {"000000000000000001", 1, false, 18},
    {"1234567890.12345678", 1234567890.12345678L, false, 19},
    {"0.00000000000000001", 1e-17L, false, 19},
    {".000000000000000001", 1e-18L, false, 19},
    {"123456789012345678E-18", 0.123456789012345678L, false, 22},
    {"1E18", 1e18L, false, 4},
    {"1E-18", 1e-18L, false, 5},
    {"3E-7", 3e-7L, false, 4},
    // Exponent digits: leading zeros do not count towards the limit.
    {"1E0000000000000000000002", 100, false, 24},
    // Based integers.
    {"&H1F", 31, false, 4},
    {"&h1f", 31, false, 4},
    {"&17", 15, false, 3},
    {"&O17", 15, false, 4},
    {"&o17", 15, false, 4},
    {"&Q17", 15, false, 4},
    {"&B101", 5, false, 5},
    {"&b101", 5, false, 5},
    {"&HFFFF", -1, false, 6},
    {"&H8000", -32768, false, 6},
    {"&H7FFF", 32767, false, 6},
    {"&H0000FFFF", -1, false, 10},
    {"&177777", -1, false, 7},
    {"&H10", 16, false, 4},
    {"&B1012", 5, false, 5},  // 2 is no binary digit
    {"&178", 15, false, 3},   // 8 is no octal digit
    {"&HFG", 15, false, 3},
    {"&H1.5", 1, false, 3},
    {"&H1E2", 482, false, 5},  // E is a hexadecimal digit, not an exponent
    // Not a number.
    {"", 0, true, 0},
    {"ABC", 0, true, 0},
    {"+", 0, true, 0},
    {"-", 0, true, 0},
    {".", 0, true, 0},
    {"-.", 0, true, 0},
    {"- 5", 0, true, 0},
    {" 5", 0, true, 0},
    {"5E", 0, true, 0},
    {"5E+", 0, true, 0},
    {"5D+", 0, true, 0},
    {"5e-", 0, true, 0},
    {"5EX", 0, true, 0},
    {"5E 2", 0, true, 0},
    {"12DEF", 0, true, 0},
    {".E2", 0, true, 0},
    {"1234567890123456789", 0, true, 0},
    {"0000000000000000001", 0, true, 0},
    {"12345678901234567.89", 0, true, 0},
    {".0000000000000000001", 0, true, 0},
    {"-&H10", 0, true, 0},
    {"&H10000", 0, true, 0},
    {"&200000", 0, true, 0},
    {"&B10000000000000000", 0, true, 0},
    {"&", 0, true, 0},
    {"&H", 0, true, 0},
    {"&B2", 0, true, 0},
    {"&8", 0, true, 0},
    {"&G", 0, true, 0},
    {"&-1", 0, true, 0},
    // Effective exponent limits, once an exponent is written.
    {"1E307", 0, true, 0},
    {"1E-307", 0, true, 0},
    {"0.1E-306", 0, true, 0},
    {"1E-400", 0, true, 0},
    {"1E400", 0, true, 0},
    {"1E325", 0, true, 0},
    {".000000000000000001E325", 0, true, 0},
    {"1E99999999999999999999999", 0, true, 0},
};

TEST(ParseNumberTest, Table) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    const ParsedNumber parsed = Parse(c.text);
    EXPECT_EQ(parsed.notANumber, c.notANumber);
    EXPECT_EQ(parsed.value, c.value);
    EXPECT_EQ(parsed.end, c.end);
  }
}

TEST(ParseNumberTest, MinusZeroHasNoSign) {
  EXPECT_FALSE(std::signbit(Parse("-0").value));
  EXPECT_FALSE(std::signbit(Parse("-0.000E5").value));
}

// Powers beyond the exact table are close to, though not necessarily
// exactly, the nearest long double.
TEST(ParseNumberTest, LargeAndSmallPowers) {
  struct Near {
    const char* text;
    long double value;
  };
  const Near cases[] = {
      {"1E19", 1e19L},
      {"1E25", 1e25L},
      {"-2.5E100", -2.5e100L},
      {"1E306", 1e306L},
      {"10E306", 1e307L},
      {"1.5E307", 1.5e307L},
      {"1E-306", 1e-306L},
      {"123456789012345678E-30", 1.23456789012345678e-13L},
      {".000000000000000001E324", 1e306L},
      {"999999999999999999E306", 999999999999999999e306L},
      {".000000000000000001E-288", 1e-306L},
  };
  for (const Near& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedNumber parsed = Parse(c.text);
    ASSERT_FALSE(parsed.notANumber);
    EXPECT_EQ(parsed.end, std::string_view(c.text).size());
    EXPECT_LE(std::fabs(parsed.value - c.value), std::fabs(c.value) * 0x1p-52L);
  }
}

TEST(ParseNumberTest, ReadsNoFurtherThanTheCount) {
  EXPECT_EQ(ParseNumber("12345", 2).value, 12);
  EXPECT_EQ(ParseNumber("12345", 2).end, 2u);
  EXPECT_TRUE(ParseNumber("1E5", 2).notANumber);
  EXPECT_EQ(ParseNumber("2.75", 3).value, 2.7L);
  EXPECT_EQ(ParseNumber("&H1F", 3).value, 1);
  EXPECT_TRUE(ParseNumber("&H1F", 2).notANumber);
  EXPECT_TRUE(ParseNumber("5", 0).notANumber);
}

// Every coordinate text of four decimals, rounded to the float in which the
// city table keeps it, must give the float nearest to the decimal.
TEST(ParseNumberTest, CoordinateTextsRoundToTheNearestFloat) {
  int mismatches = 0;
  for (int n = -1800000; n <= 1800000; n += 7) {
    const int magnitude = std::abs(n);
    std::string text = n < 0 ? "-" : "";
    text += std::to_string(magnitude / 10000);
    std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    text += "." + fraction;
    const float parsed = static_cast<float>(Parse(text).value);
    if (parsed != std::strtof(text.c_str(), nullptr) && ++mismatches <= 5) {
      ADD_FAILURE() << text;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace airdist
