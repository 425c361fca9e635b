// A sphere leg decided as the csv and json formats print it: every figure
// a whole number of units at the places it is printed with, found by the
// double paths, or nothing where they do not decide it. A batch's common
// line is written from these digits alone (fast_rows.h); every other leg
// is measured and written as before.
#ifndef AIRDIST_FORMATS_DECIDED_LEG_H_
#define AIRDIST_FORMATS_DECIDED_LEG_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "distance/sphere.h"
#include "formats/printed_leg.h"

namespace airdist {

struct DecidedLeg {
  uint64_t arc_units = 0;  // the arc in units of 10^-4 degree
  // In the order of kDistanceUnits, in units of 10^-places.
  std::array<uint64_t, kDistanceUnits.size()> distance_units{};
  uint64_t initial_course_units = 0;  // 10^-places of a degree, below 360
  uint64_t final_course_units = 0;
};

// The figures of MeasureSphereLegRounded(origin, destination, angles,
// places) as WriteFixedDecimals (the arc at four places, the distances at
// `places`) and WriteCourseDecimals (the courses at `places`) print them,
// places 0 to 9: WriteUnits(units, places) writes the same text. Given
// where SphereLegUnitsInDouble decides the arc and the courses and
// NumberField::NearWholeInDouble decides each printed figure; none
// elsewhere. Raises no watched flag where it decides; what an attempt
// that does not raised is the caller's to clear.
std::optional<DecidedLeg> DecideSphereLeg(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const AngleConstants& angles,
                                          int places);
// The same for cities whose NearCityOf are given, kept from leg to leg.
std::optional<DecidedLeg> DecideSphereLeg(const SphereCity& origin,
                                          const SphereCity& destination,
                                          const NearCity& near_origin,
                                          const NearCity& near_destination,
                                          const AngleConstants& angles,
                                          int places);
// The same from what SphereLegUnitsInDouble decided of the leg at
// `places`, for a caller that also ranks legs by its arc.
std::optional<DecidedLeg> DecideSphereLeg(const SphereLegUnits& units,
                                          int places);

// The text of `units` x 10^-places, places 0 to 9, as NumberField's
// WriteScaled writes it for FixedDecimals' field ("0.5" for 5 at one
// place, "3461" at none), each digit written once where it stays; returns
// its end. At most 21 bytes.
char* WriteUnits(uint64_t units, int places, char* out);

// The same for places known when compiled, inline: the row writers make
// one for each count of places.
// Ten to the powers 0 to 19, every one a uint64_t holds.
inline constexpr uint64_t kPowersOfTen[] = {1u,
                                            10u,
                                            100u,
                                            1000u,
                                            10000u,
                                            100000u,
                                            1000000u,
                                            10000000u,
                                            100000000u,
                                            1000000000u,
                                            10000000000u,
                                            100000000000u,
                                            1000000000000u,
                                            10000000000000u,
                                            100000000000000u,
                                            1000000000000000u,
                                            10000000000000000u,
                                            100000000000000000u,
                                            1000000000000000000u,
                                            10000000000000000000u};

template <int kPlaces>
[[gnu::always_inline]] inline char* WriteUnitsAt(uint64_t units, char* out) {
  static_assert(kPlaces >= 0 && kPlaces <= 9);
  // The count of digits from the count of bits (1233 / 4096 is just above
  // log10 2), one fewer where the power is not reached; one digit before
  // the point at least.
  const auto bits = static_cast<size_t>(std::bit_width(units | 1));
  size_t digits = (bits * 1233 >> 12) + 1;
  if (digits < std::size(kPowersOfTen) && units < kPowersOfTen[digits - 1])
    --digits;
  if (digits < kPlaces + 1) digits = kPlaces + 1;
  char* const end = out + digits + (kPlaces > 0 ? 1 : 0);
  char* p = end;
  for (int i = 0; i < kPlaces; ++i) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (kPlaces > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (p > out);
  return end;
}

}  // namespace airdist

#endif  // AIRDIST_FORMATS_DECIDED_LEG_H_
