// The digits of whole numbers written into a caller's buffer, for the fast
// number writer (numbers/number_writer.h): a number's decimal digits, runs
// of one character and copies, and the quotient by a power of ten. All
// inline: the writer runs them for each number, where a call would cost
// more than the work.
#ifndef AIRDIST_NUMBERS_DIGIT_RUNS_H_
#define AIRDIST_NUMBERS_DIGIT_RUNS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace airdist {

// "00" to "99", each pair at twice its value.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

// The decimal digits of n > 0 written to end just before `end` (at most
// 20 of them); returns how many.
inline int RenderDigits(uint64_t n, char* end) {
  char* p = end;
  while (n >= 100) {
    const size_t pair = static_cast<size_t>(n % 100) * 2;
    n /= 100;
    p -= 2;
    std::memcpy(p, kDigitPairs + pair, 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs + static_cast<size_t>(n) * 2, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  return static_cast<int>(end - p);
}

// `count` copies of `c` at `out`, none when `count` <= 0; returns their
// end.
inline char* Fill(char* out, char c, int count) {
  if (count <= 0) return out;
  std::memset(out, c, static_cast<size_t>(count));
  return out + count;
}

// The `count` characters at `from` copied to `out`, none when `count` <=
// 0; returns their end.
inline char* Copy(char* out, const char* from, int count) {
  if (count <= 0) return out;
  std::memcpy(out, from, static_cast<size_t>(count));
  return out + count;
}

// Copy for the digits of a significand (at most 17 of them, in a buffer
// with 16 bytes after them to read): a short run as one 16-byte move, not
// a call, writing over at most 16 bytes after it (room the caller's
// kLongestText holds).
inline char* CopyDigits(char* out, const char* from, int count) {
  if (count <= 0) return out;
  if (count > 16) return Copy(out, from, count);
  std::memcpy(out, from, 16);
  return out + count;
}

// `n` / 10^`k` for `k` of 0 to 17 (any other as 17), by constant
// divisors, which the compiler turns into multiplications; a division by a
// divisor from a table is many times slower.
inline uint64_t DivideByPowerOfTen(uint64_t n, int k) {
  switch (k) {
    case 0:
      return n;
    case 1:
      return n / 10ULL;
    case 2:
      return n / 100ULL;
    case 3:
      return n / 1000ULL;
    case 4:
      return n / 10000ULL;
    case 5:
      return n / 100000ULL;
    case 6:
      return n / 1000000ULL;
    case 7:
      return n / 10000000ULL;
    case 8:
      return n / 100000000ULL;
    case 9:
      return n / 1000000000ULL;
    case 10:
      return n / 10000000000ULL;
    case 11:
      return n / 100000000000ULL;
    case 12:
      return n / 1000000000000ULL;
    case 13:
      return n / 10000000000000ULL;
    case 14:
      return n / 100000000000000ULL;
    case 15:
      return n / 1000000000000000ULL;
    case 16:
      return n / 10000000000000000ULL;
    default:  // 17, the most dropped: n is below 10^18
      return n / 100000000000000000ULL;
  }
}

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_DIGIT_RUNS_H_
