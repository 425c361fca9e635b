#include "places/decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace airdist {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t DigitsFrom(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Whether a number that from_chars finds out of range is too large rather
// than too small: the decimal exponent of its first significant digit is
// positive. Out of range, that exponent is some 300 from zero, so a clamp
// on the written exponent keeps the sum from overflowing and still decides.
bool TooLarge(std::string_view text) {
  const size_t point = text.find_first_of(".eE");
  const size_t whole_end =
      point == std::string_view::npos ? text.size() : point;
  long magnitude = 0;
  bool found = false;
  for (size_t i = 0; i < whole_end && !found; ++i) {
    if (text[i] != '0') {
      magnitude = static_cast<long>(whole_end - i) - 1;
      found = true;
    }
  }
  size_t i = whole_end;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      if (!found && text[i] != '0') {
        magnitude = -static_cast<long>(i - whole_end);
        found = true;
      }
    }
  }
  if (i < text.size()) {  // the exponent
    ++i;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    long exponent = 0;
    for (; i < text.size(); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000L);
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude > 0;
}

template <typename Real>
Real ValueOf(std::string_view text) {
  Real value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(),
                                      value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    return TooLarge(text) ? std::numeric_limits<Real>::infinity() : Real(0);
  }
  return value;
}

}  // namespace

size_t DecimalNumberLength(std::string_view text) {
  const size_t whole = DigitsFrom(text, 0);
  size_t end = whole;
  if (end < text.size() && text[end] == '.') {
    const size_t fraction = DigitsFrom(text, end + 1);
    if (whole == 0 && fraction == end + 1) return 0;  // "." alone
    end = fraction;
  } else if (whole == 0) {
    return 0;
  }
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t digits = end + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
      ++digits;
    }
    const size_t stop = DigitsFrom(text, digits);
    if (stop > digits) end = stop;
  }
  return end;
}

double DecimalValue(std::string_view text) { return ValueOf<double>(text); }

long double LongDecimalValue(std::string_view text) {
  return ValueOf<long double>(text);
}

}  // namespace airdist
