#include "formats/leg.h"

#include <bit>
#include <cstddef>
#include <memory>
#include <utility>

#include "distance/rhumb.h"
#include "formats/printed_leg.h"
#include "support/run_time_error.h"

namespace airdist {

std::array<long double, kDistanceUnits.size()> InUnits(
    const LegFigures& figures) {
  return {figures.statute_miles, figures.nautical_miles, figures.kilometers};
}

long double KilometersInUnit(long double kilometers, Model model,
                             size_t index) {
  constexpr size_t kKilometersIndex = 2;
  static_assert(kDistanceUnits[kKilometersIndex].per_degree ==
                kKilometersPerDegree);
  if (index == kKilometersIndex) return kilometers;
  if (model == Model::kSphere) {
    return kilometers / static_cast<long double>(kKilometersPerDegree) *
           static_cast<long double>(kDistanceUnits[index].per_degree);
  }
  return kilometers / (index == 0 ? 1.609344L : 1.852L);
}

void RouteTotal::Add(const Leg& leg) {
  model = leg.model;
  track = leg.track;
  line = leg.line;
  arc_degrees += leg.figures.arc_degrees;
  const auto values = InUnits(leg.figures);
  for (size_t i = 0; i < in_units.size(); ++i) in_units[i] += values[i];
}

const SphereCity& LegMeter::Prepared(int16_t number) const {
  return Row(number).city;
}

const LegMeter::PreparedRow& LegMeter::FirstRow(int16_t number) const {
  const SphereCity city =
      PrepareSphereCity(table_.Record(number).Stored(), angles_, kOriginChecks);
  std::construct_at(&prepared_[prepared_count_].row,
                    PreparedRow{city, NearCityOf(city)});
  slot_of_[static_cast<size_t>(number)] =
      static_cast<int16_t>(++prepared_count_);
  return prepared_[prepared_count_ - 1].row;
}

const SphereCity& LegMeter::Prepared(const CityRecord& city,
                                     const RadianChecks& checks,
                                     KeptPositions& kept) const {
  switch (city.kind) {
    case PlaceKind::kRow:
      return Prepared(city.number);
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      // No row, so no slot of the table's: slot 0 would hand its
      // preparation to the next position.
      break;
  }
  const uint64_t key = uint64_t{std::bit_cast<uint32_t>(city.latitude)} << 32 |
                       std::bit_cast<uint32_t>(city.longitude);
  // The table's some 100 KiB of fresh pages would cost a one-shot more
  // than its arithmetic: a first place is kept apart.
  if (kept.first.kept && kept.first.key == key) return kept.first.prepared;
  if (!kept.first.kept) {
    kept.first = {key, true, PrepareSphereCity(city.Stored(), angles_, checks)};
    return kept.first.prepared;
  }
  if (kept.slots.empty()) kept.slots.resize(kKeptSlots);
  // Fibonacci hashing, then the next slots in turn; at most half the
  // slots are taken, so a free one ends the search.
  size_t i = (key * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(kKeptSlots));
  for (; kept.slots[i].kept; i = (i + 1) % kKeptSlots) {
    if (kept.slots[i].key == key) return kept.slots[i].prepared;
  }
  if (kept.count == kKeptSlots / 2) {
    // The last one prepared there is kept too: --near measures one place
    // against several in a row.
    if (!kept.overflow_kept || kept.overflow_key != key) {
      kept.overflow = PrepareSphereCity(city.Stored(), angles_, checks);
      kept.overflow_key = key;
      kept.overflow_kept = true;
    }
    return kept.overflow;
  }
  ++kept.count;
  kept.slots[i] = {key, true,
                   PrepareSphereCity(city.Stored(), angles_, checks)};
  return kept.slots[i].prepared;
}

Leg LegMeter::Measure(int16_t origin, int16_t destination) const {
  return Measure(table_.Record(origin), table_.Record(destination));
}

Leg LegMeter::Measure(CityRecord origin, CityRecord destination) const {
  Leg leg{
      std::move(origin), std::move(destination), model_, {}, track_, {}, {}};
  Fill(leg);
  return leg;
}

void LegMeter::MeasureInto(const CityRecord& origin,
                           const CityRecord& destination, Leg& leg) const {
  Reset(origin, destination, leg);
  Fill(leg);
}

std::optional<DecidedLeg> LegMeter::Decide(
    const CityRecord& origin, const CityRecord& destination) const {
  if (model_ != Model::kSphere || track_.kind != LineKind::kGreatCircle ||
      course_places_ == kUnroundedCourses || path_ == Path::kExtendedOnly ||
      points_ != 0 || step_kilometers_ > 0) {
    return std::nullopt;
  }
  // A row's NearCityOf is kept with its preparation; a position's made.
  // The origin is prepared first, as Measure prepares it.
  const auto side = [this](const CityRecord& city, const RadianChecks& checks,
                           KeptPositions& kept,
                           std::optional<NearCity>& near) -> const SphereCity& {
    switch (city.kind) {
      case PlaceKind::kRow: {
        const PreparedRow& row = Row(city.number);
        near = row.near;
        return row.city;
      }
      case PlaceKind::kPosition:
      case PlaceKind::kAirport:
        break;
    }
    const SphereCity& prepared = Prepared(city, checks, kept);
    near = NearCityOf(prepared);
    return prepared;
  };
  std::optional<NearCity> near_from;
  std::optional<NearCity> near_to;
  const SphereCity& from =
      side(origin, kOriginChecks, kept_origins_, near_from);
  const SphereCity& to =
      side(destination, kDestinationChecks, kept_destinations_, near_to);
  std::optional<DecidedLeg> decided;
  if (near_from && near_to) {
    decided = DecideSphereLeg(from, to, *near_from, *near_to, angles_,
                              course_places_);
  }
  // What the attempt raised: Measure raises its own, at its statements.
  if (!decided) ClearFloatingFlags();
  return decided;
}

SphereCity LegMeter::PrepareOrigin(const CityRecord& origin) const {
  switch (origin.kind) {
    case PlaceKind::kRow:
      return Prepared(origin.number);
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      break;
  }
  return PrepareSphereCity(origin.Stored(), angles_, kOriginChecks);
}

SphereCity LegMeter::PrepareDestination(const CityRecord& destination) const {
  switch (destination.kind) {
    case PlaceKind::kRow:
      return Prepared(destination.number);
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      break;
  }
  return PrepareSphereCity(destination.Stored(), angles_, kDestinationChecks);
}

void LegMeter::MeasureToPrepared(const CityRecord& origin,
                                 const CityRecord& destination,
                                 const SphereCity& to, Leg& leg) const {
  Reset(origin, destination, leg);
  Fill(leg, &to);
}

void LegMeter::Reset(const CityRecord& origin, const CityRecord& destination,
                     Leg& leg) const {
  leg.origin = origin;
  leg.destination = destination;
  leg.model = model_;
  leg.track = track_;
  leg.great_circle.reset();
  leg.path.clear();
}

void LegMeter::Fill(Leg& leg, const SphereCity* prepared_to) const {
  const StoredPosition from = leg.origin.Stored();
  const StoredPosition to = leg.destination.Stored();
  const bool rounded = course_places_ != kUnroundedCourses;
  if (track_.kind == LineKind::kRhumb) {
    leg.figures = MeasureRhumb(model_, from, to, angles_);
    if (rounded) {
      leg.figures = RoundCourses(leg.figures, course_places_).figures;
    }
    if (track_.beside) leg.great_circle = MeasureLeg(model_, from, to, angles_);
    if (step_kilometers_ > 0 || points_ >= 2) {
      leg.path =
          RhumbPath(model_, from, to, points_, step_kilometers_, angles_);
    }
    return;
  }
  if (model_ == Model::kSphere) {
    const SphereCity& prepared_from =
        Prepared(leg.origin, kOriginChecks, kept_origins_);
    const SphereCity& prepared_destination =
        prepared_to != nullptr
            ? *prepared_to
            : Prepared(leg.destination, kDestinationChecks, kept_destinations_);
    if (path_ == Path::kExtendedOnly) {
      // What MeasureSphereLegRounded gives where its double path does not
      // decide.
      leg.figures = MeasureSphereLeg(prepared_from, prepared_destination,
                                     angles_, ArcCosine::kReferenceOnly);
      if (rounded) {
        leg.figures = RoundCourses(leg.figures, course_places_).figures;
      }
    } else if (rounded) {
      MeasureSphereLegRounded(prepared_from, prepared_destination, angles_,
                              course_places_, leg.figures);
    } else {
      leg.figures =
          MeasureSphereLeg(prepared_from, prepared_destination, angles_);
    }
  } else {
    leg.figures = MeasureLeg(model_, from, to, angles_);
    if (rounded) {
      leg.figures = RoundCourses(leg.figures, course_places_).figures;
    }
  }
  if (step_kilometers_ > 0) {
    leg.path = model_ == Model::kSphere
                   ? SpherePathEvery(from, to, step_kilometers_, angles_)
                   : GeodesicPathEvery(from, to, step_kilometers_);
  } else if (points_ >= 2) {
    leg.path = model_ == Model::kSphere ? SpherePath(from, to, points_, angles_)
                                        : GeodesicPath(from, to, points_);
  }
}

}  // namespace airdist
