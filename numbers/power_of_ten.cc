#include "numbers/power_of_ten.h"

#include <cmath>

namespace airdist {

long double PowerOfTenByExp2(int k) {
  return std::exp2l(static_cast<long double>(k) * kLog2Of10);
}

}  // namespace airdist
