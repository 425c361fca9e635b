#include "places/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace airdist {
namespace {

TEST(DecimalTextTest, FindsTheNumberAtTheStart) {
  const struct {
    const char* text;
    size_t length;
  } kCases[] = {
      {"51.5", 4},    {"5.", 2},    {".5", 2},    {"007", 3},   {"1e-05", 5},
      {"1.5E+01", 7}, {"1e5km", 3}, {"5e", 1},    {"5e+", 1},   {"5E-x", 1},
      {"5ee1", 1},    {"1e2e3", 3}, {"1.2.3", 3}, {"", 0},      {".", 0},
      {"-5", 0},      {"+5", 0},    {"e5", 0},    {".e5", 0},   {"inf", 0},
      {"0x10", 1},    {" 5", 0},    {"5 ", 1},    {"1e+5N", 4},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DecimalNumberLength(c.text), c.length) << c.text;
  }
}

// A random decimal number as people and programs write one: Python's
// repr (shortest, an exponent below 1e-4 and from 1e16), JavaScript's
// (an exponent below 1e-6 and from 1e21, none padded), a fixed number of
// places, or a mantissa and an exponent of any spelling.
std::string RandomNumberText(std::mt19937_64& random) {
  double value = 0;
  switch (random() % 4) {
    case 0:  // degrees
      value = std::uniform_real_distribution<double>(0, 360)(random);
      break;
    case 1:  // tiny to huge
      value = std::pow(
          10.0, std::uniform_real_distribution<double>(-330, 308)(random));
      break;
    case 2:  // any bits
      value = std::fabs(std::bit_cast<double>(random()));
      if (!std::isfinite(value)) value = 1;
      break;
    default:  // whole numbers
      value = static_cast<double>(random() % 200);
      break;
  }
  char text[400];
  char* end = text;
  const int exponent =
      value == 0 ? 0 : static_cast<int>(std::floor(std::log10(value)));
  switch (random() % 4) {
    case 0:  // Python's repr
      end = std::to_chars(text, std::end(text), value,
                          exponent < -4 || exponent >= 16
                              ? std::chars_format::scientific
                              : std::chars_format::fixed)
                .ptr;
      break;
    case 1: {  // JavaScript's Number.prototype.toString
      end = std::to_chars(text, std::end(text), value,
                          exponent < -6 || exponent >= 21
                              ? std::chars_format::scientific
                              : std::chars_format::fixed)
                .ptr;
      std::string written(text, end);
      const size_t e = written.find('e');
      if (e != std::string::npos) {
        size_t digits = e + 2;
        while (digits + 1 < written.size() && written[digits] == '0') {
          written.erase(digits, 1);
        }
      }
      return written;
    }
    case 2:  // fixed places
      end = std::to_chars(text, std::end(text), value, std::chars_format::fixed,
                          static_cast<int>(random() % 20))
                .ptr;
      break;
    default: {  // a mantissa and an exponent, spelt any way
      end = std::to_chars(text, std::end(text), value,
                          std::chars_format::scientific,
                          static_cast<int>(random() % 25))
                .ptr;
      std::string written(text, end);
      const size_t e = written.find('e');
      if (random() % 2) written[e] = 'E';
      if (written[e + 1] == '+' && random() % 2) written.erase(e + 1, 1);
      if (random() % 4 == 0) written.insert(e + 2, "00");
      return written;
    }
  }
  return std::string(text, end);
}

// Each reads as strtod and strtold read it (the C library's reading, in
// the "C" locale the tests run in), bit for bit, through overflow and
// underflow.
TEST(DecimalTextTest, ReadsAsStrtodReadsThem) {
  std::mt19937_64 random(41);
  for (int i = 0; i < 200000; ++i) {
    const std::string text = RandomNumberText(random);
    ASSERT_EQ(DecimalNumberLength(text), text.size()) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(std::bit_cast<uint64_t>(DecimalValue(text)),
              std::bit_cast<uint64_t>(expected))
        << text;
    if (i % 16 == 0) {
      const long double long_expected = std::strtold(text.c_str(), nullptr);
      const long double long_value = LongDecimalValue(text);
      ASSERT_EQ(std::memcmp(&long_value, &long_expected, 10), 0) << text;
    }
  }
  for (const char* text :
       {"1e400", "1e-400", "0.0000e99999", "1e-99999999999", "1e99999999999",
        "0.000001e-320", "100000e303", "2.4703282292062328e-324",
        "2.4703282292062327e-324", "1.7976931348623158e308",
        "1.7976931348623159e308"}) {
    EXPECT_EQ(std::bit_cast<uint64_t>(DecimalValue(text)),
              std::bit_cast<uint64_t>(std::strtod(text, nullptr)))
        << text;
  }
}

}  // namespace
}  // namespace airdist
