#include "cli/leg.h"

#include <cstddef>
#include <utility>

namespace airdist {

std::array<long double, kDistanceUnits.size()> InUnits(
    const LegFigures& figures) {
  return {figures.statute_miles, figures.nautical_miles, figures.kilometers};
}

void RouteTotal::Add(const Leg& leg) {
  model = leg.model;
  line = leg.line;
  arc_degrees += leg.figures.arc_degrees;
  const auto values = InUnits(leg.figures);
  for (size_t i = 0; i < in_units.size(); ++i) in_units[i] += values[i];
}

const SphereCity& LegMeter::Prepared(int16_t number) const {
  const auto n = static_cast<size_t>(number);
  if (!is_prepared_[n]) {
    prepared_[n] =
        PrepareSphereCity(table_.Record(number), angles_, kOriginChecks);
    is_prepared_[n] = true;
  }
  return prepared_[n];
}

const SphereCity& LegMeter::Prepared(const CityRecord& city,
                                     const RadianChecks& checks,
                                     SphereCity& scratch) const {
  // A position has no row, so no slot: slot 0 would hand its preparation
  // to the next position.
  if (city.number != 0) return Prepared(city.number);
  scratch = PrepareSphereCity(city, angles_, checks);
  return scratch;
}

Leg LegMeter::Measure(int16_t origin, int16_t destination) const {
  return Measure(table_.Record(origin), table_.Record(destination));
}

Leg LegMeter::Measure(CityRecord origin, CityRecord destination) const {
  Leg leg{std::move(origin), std::move(destination), model_, {}, {}};
  const CityRecord& from = leg.origin;
  const CityRecord& to = leg.destination;
  if (model_ == Model::kSphere) {
    SphereCity from_scratch;
    SphereCity to_scratch;
    leg.figures =
        MeasureSphereLeg(Prepared(from, kOriginChecks, from_scratch),
                         Prepared(to, kDestinationChecks, to_scratch), angles_);
  } else {
    leg.figures = MeasureLeg(model_, from, to, angles_);
  }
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
