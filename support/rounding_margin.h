// The one argument behind every fast path in double that decides what the
// extended arithmetic would round to (a whole number, a single), without
// computing the extended value.
//
// Let t be the number the extended path rounds, and `approx` a double
// with |approx - t| <= E, the fast path's arithmetic error budget. Let R be
// the fast rounding: monotonic (a larger number never rounds to less), and
// equal to the extended path's rounding R* at x + e(x) for some
// |e(x)| <= D, its own error. The ends lo = approx - margin and
// hi = approx + margin are computed in double, each within rho (half an
// ulp) of its exact value. If R(lo) == R(hi) == n, then R is n on all of
// [lo, hi], so R* is n on [lo + D, hi - D]; that interval holds t when
//
//   margin >= E + rho + D,
//
// and then n is what the extended path gives. Each fast path names its
// margin beside this sum worked out for its arithmetic, and its tests
// show that a quarter of the margin decides some case wrongly.
#ifndef AIRDIST_SUPPORT_ROUNDING_MARGIN_H_
#define AIRDIST_SUPPORT_ROUNDING_MARGIN_H_

#include <cstdint>

namespace airdist {

// Whether R(approx - margin) equals R(approx + margin), and if so that
// value into `rounded`. `rounding` is a function object (as HalfUp and
// ToSingle below), so that the call is inlined at once; the result is a
// flag and a plain value, not an optional, which the compiler keeps in
// registers through the inlined callers.
template <typename Rounding, typename Rounded>
[[gnu::always_inline]] constexpr bool RoundedAlike(double approx, double margin,
                                                   Rounding rounding,
                                                   Rounded& rounded) {
  rounded = rounding(approx - margin);
  return rounded == rounding(approx + margin);
}

// The whole number nearest x, halves up, for 0 <= x < 2^52: x + 0.5 is
// rounded once and then truncated, as floor would. That rounding moves x
// by at most an ulp of x (D <= 2^-52 x) near a half at or above 1/2, the
// only halves a relative margin can reach.
inline constexpr auto HalfUp = [](double x) {
  return static_cast<uint64_t>(x + 0.5);
};

// x stored as a single: the same rounding the extended path stores by,
// so D = 0.
inline constexpr auto ToSingle = [](double x) { return static_cast<float>(x); };

}  // namespace airdist

#endif  // AIRDIST_SUPPORT_ROUNDING_MARGIN_H_
