#include "cli/leg.h"

#include <cstddef>

namespace airdist {

NumberedCity CityAt(const CityTable& table, int16_t number) {
  const size_t n = static_cast<size_t>(number);
  return {number, table.names[n], table.latitudes[n], table.longitudes[n]};
}

std::array<long double, kDistanceUnits.size()> InUnits(
    const LegFigures& figures) {
  return {figures.statute_miles, figures.nautical_miles, figures.kilometers};
}

void RouteTotal::Add(const Leg& leg) {
  model = leg.model;
  arc_degrees += leg.figures.arc_degrees;
  const auto values = InUnits(leg.figures);
  for (size_t i = 0; i < in_units.size(); ++i) in_units[i] += values[i];
}

Leg LegMeter::Measure(int16_t origin, int16_t destination) const {
  Leg leg{CityAt(table_, origin), CityAt(table_, destination), model_, {}, {}};
  const CityRecord from = table_.Record(origin);
  const CityRecord to = table_.Record(destination);
  leg.figures = MeasureLeg(model_, from, to, angles_);
  if (points_ >= 2) {
    leg.path = model_ == Model::kSphere ? SpherePath(from, to, points_, angles_)
                                        : GeodesicPath(from, to, points_);
  }
  return leg;
}

}  // namespace airdist
