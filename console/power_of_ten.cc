/*
 * Looks powers of ten up in a table where long double holds them exactly, and computes the others,
 * negative ones included, as powers of two.
 */
#include "console/power_of_ten.h"

#include <cfloat>
#include <cmath>

namespace airdist {
namespace {

static_assert(LDBL_MANT_DIG == 64,
              "the powers up to 10^18 must be exact in long double");

constexpr long double kExactPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
// The last index of the table above; it must change with it.
constexpr int kLargestExactPower = 18;

}  // namespace

long double PowerOfTen(int k) {
  if (k >= 0 && k <= kLargestExactPower) return kExactPowersOfTen[k];
  return std::exp2l(static_cast<long double>(k) * kLog2Of10);
}

}  // namespace airdist
