#include "cli/leg.h"

#include <cstddef>

namespace airdist {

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
  Leg leg{table_.Record(origin), table_.Record(destination), model_, {}, {}};
  const CityRecord& from = leg.origin;
  const CityRecord& to = leg.destination;
  leg.figures = MeasureLeg(model_, from, to, angles_);
  if (step_kilometers_ > 0) {
    leg.path = model_ == Model::kSphere
                   ? SpherePathEvery(from, to, step_kilometers_, angles_)
                   : GeodesicPathEvery(from, to, step_kilometers_);
  } else if (points_ >= 2) {
    leg.path = model_ == Model::kSphere ? SpherePath(from, to, points_, angles_)
                                        : GeodesicPath(from, to, points_);
  }
  return leg;
}

}  // namespace airdist
