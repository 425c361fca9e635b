// Test support: the text Python's repr gives a double, made by printf
// alone, the oracle of the formats' shortest numbers.
#ifndef AIRDIST_TESTING_FORMATS_REPR_BY_PRINTF_H_
#define AIRDIST_TESTING_FORMATS_REPR_BY_PRINTF_H_

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace airdist {

// The repr of `value` by printf alone: the fewest %.*e digits that read
// back as it, laid out by repr's rule (plain from 10^-4 up to below 10^16).
inline std::string ReprByPrintf(double value) {
  char text[64];
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  std::string scientific = text;
  const size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string sign = value < 0 ? "-" : "";
  std::string digits;
  for (const char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = exponent + 1;
  const int k = static_cast<int>(digits.size());
  if (n > -4 && n <= 16) {
    if (n >= k)
      return sign + digits + std::string(static_cast<size_t>(n - k), '0') +
             ".0";
    if (n > 0)
      return sign + digits.substr(0, static_cast<size_t>(n)) + "." +
             digits.substr(static_cast<size_t>(n));
    return sign + "0." + std::string(static_cast<size_t>(-n), '0') + digits;
  }
  std::snprintf(text, sizeof text, "e%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return sign + digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") +
         text;
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_FORMATS_REPR_BY_PRINTF_H_
