// The places --near chooses from: one list of every kind, each entry a
// place as the legs take it (its name, its position, its number) and its
// kind, and the grid over their positions: the table's cities and the
// built-in airports that are aviation places (the stations that hold an
// IATA code are no nearest airport). A new kind of place joins by
// appending its entries to the list before the grid is made, and a case
// of its PlaceKind in Excluded.
#ifndef AIRDIST_PLACES_NEAR_PLACES_H_
#define AIRDIST_PLACES_NEAR_PLACES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "cities/city_table.h"
#include "distance/model.h"
#include "distance/nearest_grid.h"

namespace airdist {

// A kind's bit is its value: the grid's group.
enum class NearKind : uint8_t { kCity = 0, kAirport = 1 };

// The kinds --kind may ask for, as bits of NearKind.
inline constexpr uint8_t kNearCities = 1 << static_cast<int>(NearKind::kCity);
inline constexpr uint8_t kNearAirports =
    1 << static_cast<int>(NearKind::kAirport);
inline constexpr uint8_t kNearEveryKind = kNearCities | kNearAirports;

struct NearPlace {
  CityRecord place;
  NearKind kind = NearKind::kCity;
};

// Every row of `table`, in table order, as a city.
std::vector<NearPlace> TableCities(const CityTable& table);

// The places of `kinds` (bits of NearKind): the rows of `table` as
// TableCities lists them, then every built-in airport of kind kAirport
// (no station) in the airport table's order; the airports only when
// asked for, as they are some 15,000.
std::vector<NearPlace> PlacesOfKinds(const CityTable& table, uint8_t kinds);

// The list and its grid. The nearest are ranked by a distance the caller
// measures, so that they are ranked by the figures it prints.
class NearPlaces {
 public:
  explicit NearPlaces(std::vector<NearPlace> places);

  const std::vector<NearPlace>& places() const { return places_; }

  // Whether any place of `kinds` is in the list.
  bool Holds(uint8_t kinds) const;

  // The `count` places of `kinds` nearest to `from` on `model`, nearest
  // first, as what `measure` (a place's index to a T) makes of each, by
  // `distance` (a T to its distance in kilometres from `from` on `model`):
  // equal distances in list order. A table row given as `from` is not its
  // own neighbour (its twins are). Fewer when fewer are of `kinds`. Only
  // the few places the grid finds are measured, nearest by the chord
  // first, and of those only until the least distance the next could have
  // (NearestGrid::LeastKilometers) exceeds the `count`-th measured.
  template <typename Measure, typename Distance>
  auto Nearest(const CityRecord& from, size_t count, Model model, uint8_t kinds,
               Measure&& measure, Distance&& distance) const {
    NearestRoom<decltype(measure(uint32_t{0}))> room;
    Nearest(from, count, model, kinds, measure, distance, room);
    return std::move(room.nearest);
  }

  // What Nearest works in, kept by a caller from query to query so that a
  // batch's queries allocate nothing once it has grown.
  template <typename Measured>
  struct NearestRoom {
    // What is sorted is small: the measured stay where they were made.
    struct Ranked {
      long double distance;
      uint32_t index;
      uint32_t at;  // in measured
    };
    std::vector<GridCandidate> candidates;
    std::vector<Measured> measured;
    std::vector<Ranked> ranked;     // the nearest measured, nearest first
    std::vector<Measured> nearest;  // the answer
  };

  // The same into room.nearest.
  template <typename Measure, typename Distance, typename Measured>
  void Nearest(const CityRecord& from, size_t count, Model model, uint8_t kinds,
               Measure&& measure, Distance&& distance,
               NearestRoom<Measured>& room) const {
    using Ranked = typename NearestRoom<Measured>::Ranked;
    std::vector<GridCandidate>& candidates = room.candidates;
    std::vector<Measured>& measured = room.measured;
    std::vector<Ranked>& ranked = room.ranked;
    measured.clear();
    ranked.clear();
    room.nearest.clear();
    grid_.Candidates(from.Position(), count, model, kinds, Excluded(from),
                     candidates);
    measured.reserve(candidates.size());
    ranked.reserve(count + 1);
    const auto nearer = [](const Ranked& a, const Ranked& b) {
      return a.distance != b.distance ? a.distance < b.distance
                                      : a.index < b.index;
    };
    const auto measure_one = [&](const GridCandidate& candidate) {
      measured.push_back(measure(candidate.index));
      ranked.push_back({distance(measured.back()), candidate.index,
                        static_cast<uint32_t>(measured.size() - 1)});
    };
    // The first `count` are measured whatever their chords, with no test
    // between them (a test whose answer turns once is mispredicted where
    // the legs between blur the history); then ranked.
    const size_t first = std::min(count, candidates.size());
    for (size_t i = 0; i < first; ++i) measure_one(candidates[i]);
    std::sort(ranked.begin(), ranked.end(), nearer);
    // Then each next while it could still come before the `count`-th
    // measured, in its place among them; what falls past them is dropped.
    for (size_t i = first; i < candidates.size(); ++i) {
      if (NearestGrid::LeastKilometers(model, candidates[i].chord2) >
          ranked[count - 1].distance) {
        break;  // nor any after it, farther by the chord
      }
      measure_one(candidates[i]);
      std::rotate(std::upper_bound(ranked.begin(), ranked.end() - 1,
                                   ranked.back(), nearer),
                  ranked.end() - 1, ranked.end());
      ranked.pop_back();
    }
    room.nearest.reserve(std::min(count, ranked.size()));
    for (size_t i = 0; i < ranked.size() && i < count; ++i) {
      room.nearest.push_back(std::move(measured[ranked[i].at]));
    }
  }

 private:
  // The index of the table row `from` is, or -1.
  long Excluded(const CityRecord& from) const;

  std::vector<NearPlace> places_;
  NearestGrid grid_;
};

}  // namespace airdist

#endif  // AIRDIST_PLACES_NEAR_PLACES_H_
