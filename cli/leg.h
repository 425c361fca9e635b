// What the command line prints about a pair of cities: the two rows and
// the dialogue's own figures for them, and the sum over a route. Every
// format writes these and nothing else, so all formats agree.
#ifndef AIRDIST_CLI_LEG_H_
#define AIRDIST_CLI_LEG_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "cities/city_table.h"
#include "distance/distance_report.h"

namespace airdist {

// A row of the table, its name pointing into the table.
struct NumberedCity {
  int16_t number = 0;
  std::string_view name;
  float latitude = 0;   // degrees, north positive, as stored
  float longitude = 0;  // degrees, west positive, as stored
};

NumberedCity CityAt(const CityTable& table, int16_t number);

struct Leg {
  NumberedCity origin;
  NumberedCity destination;
  Distances distances;  // the dialogue's arc and unrounded distances
};

// The sum of the legs' stored arcs and of their unrounded distances.
struct RouteTotal {
  long double arc_degrees = 0;
  std::array<long double, kDistanceUnits.size()> in_units{};

  void Add(const Distances& leg);
};

// Measures a leg as the dialogue does: each city's degrees to radians by
// ToRadians, then MeasureDistance. Raises RunTimeError as they do.
class LegMeter {
 public:
  LegMeter(const CityTable& table, const AngleConstants& angles)
      : table_(table), angles_(angles) {}

  Leg Measure(int16_t origin, int16_t destination) const;

 private:
  ChosenCity Chosen(const NumberedCity& city, ErrorPosition latitude,
                    ErrorPosition longitude) const;

  const CityTable& table_;
  const AngleConstants& angles_;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_LEG_H_
