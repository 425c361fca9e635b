#include "places/near_places.h"

#include <algorithm>
#include <utility>

#include "airports/airport_table.h"
#include "places/airport_place.h"

namespace airdist {
namespace {

std::vector<GridPoint> Points(const std::vector<NearPlace>& places) {
  std::vector<GridPoint> points;
  points.reserve(places.size());
  for (const NearPlace& place : places) {
    points.push_back(
        {place.place.Position(), static_cast<uint8_t>(place.kind)});
  }
  return points;
}

}  // namespace

std::vector<NearPlace> TableCities(const CityTable& table) {
  std::vector<NearPlace> cities;
  cities.reserve(kCityCount);
  for (int16_t n = 1; n <= kCityCount; ++n) {
    cities.push_back({table.Record(n), NearKind::kCity});
  }
  return cities;
}

std::vector<NearPlace> PlacesOfKinds(const CityTable& table, uint8_t kinds) {
  // The cities always come first, so that a row's index is its number's.
  std::vector<NearPlace> places = TableCities(table);
  if ((kinds & kNearAirports) != 0) {
    const int count = BuiltInAirports().Count();
    places.reserve(places.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      places.push_back({AirportRecord(i), NearKind::kAirport});
    }
  }
  return places;
}

NearPlaces::NearPlaces(std::vector<NearPlace> places)
    : places_(std::move(places)), grid_(Points(places_)) {}

bool NearPlaces::Holds(uint8_t kinds) const {
  return std::any_of(places_.begin(), places_.end(),
                     [kinds](const NearPlace& p) {
                       return (kinds >> static_cast<int>(p.kind) & 1) != 0;
                     });
}

long NearPlaces::Excluded(const CityRecord& from) const {
  switch (from.kind) {
    case PlaceKind::kRow:
      // The table's rows come first, in order, as TableCities lists them.
      if (from.number >= 1 &&
          static_cast<size_t>(from.number) <= places_.size()) {
        const NearPlace& at = places_[static_cast<size_t>(from.number - 1)];
        if (at.kind == NearKind::kCity && at.place.kind == PlaceKind::kRow &&
            at.place.number == from.number) {
          return from.number - 1;
        }
      }
      for (size_t i = 0; i < places_.size(); ++i) {
        const CityRecord& place = places_[i].place;
        if (places_[i].kind == NearKind::kCity &&
            place.kind == PlaceKind::kRow && place.number == from.number &&
            from.number != 0) {
          return static_cast<long>(i);
        }
      }
      return -1;
    case PlaceKind::kAirport: {
      // The airports follow the cities, in the airport table's order, as
      // PlacesOfKinds lists them.
      const size_t at =
          static_cast<size_t>(kCityCount) + static_cast<size_t>(from.number);
      if (from.number >= 0 && at < places_.size() &&
          places_[at].kind == NearKind::kAirport &&
          places_[at].place.number == from.number) {
        return static_cast<long>(at);
      }
      return -1;
    }
    case PlaceKind::kPosition:
      return -1;
  }
  return -1;
}

}  // namespace airdist
