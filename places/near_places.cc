#include "places/near_places.h"

#include <algorithm>
#include <cstddef>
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
    // Only the aviation places: a railway station near London is no
    // answer to "the nearest airports". Left out here, before the grid,
    // they are never a candidate, nor measured.
    const AirportTable& airports = BuiltInAirports();
    places.reserve(places.size() + static_cast<size_t>(airports.Count()));
    for (int i = 0; i < airports.Count(); ++i) {
      if (airports.Record(i).kind != AirportKind::kAirport) continue;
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
      // The airports follow the cities in the airport table's order, as
      // PlacesOfKinds lists them, less the stations.
      const auto first =
          places_.begin() + static_cast<std::ptrdiff_t>(
                                std::min(places_.size(), size_t{kCityCount}));
      const auto at = std::lower_bound(first, places_.end(), from.number,
                                       [](const NearPlace& p, int number) {
                                         return p.place.number < number;
                                       });
      if (at != places_.end() && at->kind == NearKind::kAirport &&
          at->place.kind == PlaceKind::kAirport &&
          at->place.number == from.number) {
        return at - places_.begin();
      }
      return -1;
    }
    case PlaceKind::kPosition:
      return -1;
  }
  return -1;
}

}  // namespace airdist
