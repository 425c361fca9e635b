#include "numbers/power_of_ten.h"

#include <cmath>

namespace airdist {

long double PowerOfTenByExp2(int k) {
  return std::exp2l(static_cast<long double>(k) * kLog2Of10);
}

long double ScaleByPowerOfTen(long double magnitude, int k) {
  const long double exponent = static_cast<long double>(k) * kLog2Of10;
  if (exponent > kLargestSafeExponent) {
    return std::scalbnl(magnitude, kExponentShift) *
           std::exp2l(exponent - kExponentShift);
  }
  return magnitude * PowerOfTen(k);
}

}  // namespace airdist
