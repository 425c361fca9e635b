#include "cli/fast_near.h"

#include <utility>

#include "cli/fast_batch.h"
#include "formats/printed_leg.h"
#include "support/run_time_error.h"

namespace airdist {

bool FastNear::Covers(const Options& options) {
  // A single query's rows have no line's number, which the fast rows write.
  return options.near_batch && FastBatch::Covers(options);
}

FastNear::FastNear(const NearPlaces& places, const LegMeter& meter,
                   const AngleConstants& angles, int decimals,
                   std::unique_ptr<FastRows> rows)
    : places_(places),
      meter_(meter),
      angles_(angles),
      decimals_(decimals),
      rows_(std::move(rows)) {}

// Prepared as the general path prepares it, on its first leg, so that what
// the preparation raises is raised where it was; its NearCityOf only while
// no fault is pending, as the double paths try it only then.
FastNear::Destination& FastNear::DestinationAt(uint32_t index, bool& clean) {
  Destination& to = destinations_[index];
  if (!to.prepared_made) {
    to.prepared = meter_.PrepareDestination(places_.places()[index].place);
    to.prepared_made = true;
    if (clean) clean = !ArithmeticFaultRaised();
  }
  if (clean && !to.near_tried) {
    to.near = NearCityOf(to.prepared);
    // What refusing raised: the general path's attempt raises and clears
    // it the same way.
    if (!to.near) ClearFloatingFlags();
    to.near_tried = true;
  }
  return to;
}

bool FastNear::Answer(const CityRecord& from, size_t count, uint8_t kinds,
                      long line, LegWriter& writer) {
  // As MeasureSphereLegRounded tries its double path: only with no fault
  // pending, which the reading of the place may have left.
  if (ArithmeticFaultRaised()) return false;
  // The preparation is a pure function of the place: where a leg is left
  // to the general path, the meter makes the same again, and what it
  // raises is raised already.
  const SphereCity origin = meter_.PrepareOrigin(from);
  if (ArithmeticFaultRaised()) return false;
  const std::optional<NearCity> near_origin = NearCityOf(origin);
  if (!near_origin) {
    ClearFloatingFlags();
    return false;
  }
  if (destinations_.empty()) destinations_.resize(places_.places().size());
  rows_->PlaceText(from, origin_text_);
  size_t generals = 0;
  bool clean = true;  // no fault pending
  const auto measure = [&](uint32_t i) {
    Destination& to = DestinationAt(i, clean);
    Measured measured{0, i, -1, {}};
    if (clean && to.near) {
      if (const std::optional<SphereLegUnits> units =
              SphereLegUnitsInDouble(origin, to.prepared, *near_origin,
                                     *to.near, angles_, decimals_)) {
        // The kilometres SphereLegInDouble gives the leg's figures.
        measured.kilometers =
            DistanceInUnit(kDistanceUnits[2], units->arc_degrees);
        if (const std::optional<DecidedLeg> leg =
                DecideSphereLeg(*units, decimals_)) {
          measured.leg = *leg;
          return measured;
        }
      }
      ClearFloatingFlags();  // what the attempt raised
    }
    if (generals == general_.size()) general_.emplace_back();
    Leg& leg = general_[generals];
    meter_.MeasureToPrepared(from, places_.places()[i].place, to.prepared, leg);
    measured.kilometers = leg.figures.kilometers;
    measured.general = static_cast<int32_t>(generals++);
    clean = !ArithmeticFaultRaised();
    return measured;
  };
  const auto kilometers = [](const Measured& measured) {
    return measured.kilometers;
  };
  places_.Nearest(from, count, Model::kSphere, kinds, measure, kilometers,
                  room_);
  for (const Measured& measured : room_.nearest) {
    if (measured.general >= 0) {
      Leg& leg = general_[static_cast<size_t>(measured.general)];
      leg.line = line;
      writer.WriteLeg(leg);
      continue;
    }
    Destination& to = destinations_[measured.index];
    if (!to.has_text) {
      rows_->PlaceText(places_.places()[measured.index].place, to.text);
      to.has_text = true;
    }
    rows_->WriteRow(line, origin_text_, to.text, measured.leg);
  }
  return true;
}

}  // namespace airdist
