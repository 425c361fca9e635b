// Powers of ten in extended precision, as both number conversions (typed
// and stored numbers, picture formatting) need them.
#ifndef AIRDIST_CONSOLE_POWER_OF_TEN_H_
#define AIRDIST_CONSOLE_POWER_OF_TEN_H_

namespace airdist {

inline constexpr long double kLog2Of10 =
    3.321928094887362347870319429489390176L;

// 10^k: exact for k from 0 to 18 (they fit the 64-bit significand), else
// 2 raised to k x log2 10, evaluated in extended precision.
long double PowerOfTen(int k);

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_POWER_OF_TEN_H_
