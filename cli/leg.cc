#include "cli/leg.h"

#include <cstddef>

namespace airdist {

NumberedCity CityAt(const CityTable& table, int16_t number) {
  const size_t n = static_cast<size_t>(number);
  return {number, table.names[n], table.latitudes[n], table.longitudes[n]};
}

void RouteTotal::Add(const Distances& leg) {
  arc_degrees += leg.arc_degrees;
  for (size_t i = 0; i < in_units.size(); ++i) in_units[i] += leg.in_units[i];
}

ChosenCity LegMeter::Chosen(const NumberedCity& city, ErrorPosition latitude,
                            ErrorPosition longitude) const {
  return {Text(city.name), ToRadians(city.latitude, angles_, latitude),
          ToRadians(city.longitude, angles_, longitude)};
}

Leg LegMeter::Measure(int16_t origin, int16_t destination) const {
  Leg leg{CityAt(table_, origin), CityAt(table_, destination), {}};
  leg.distances = MeasureDistance(
      Chosen(leg.origin, ErrorPosition::kOriginLatitude,
             ErrorPosition::kOriginLongitude),
      Chosen(leg.destination, ErrorPosition::kDestinationLatitude,
             ErrorPosition::kDestinationLongitude),
      angles_);
  return leg;
}

}  // namespace airdist
