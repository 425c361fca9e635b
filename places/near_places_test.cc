#include "places/near_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "airports/airport_table.h"
#include "distance/model.h"
#include "distance/sphere.h"
#include "places/airport_place.h"

namespace airdist {
namespace {

// The `count` nearest by measuring every place: the oracle.
std::vector<uint32_t> BruteForce(const std::vector<NearPlace>& places,
                                 const CityRecord& from, size_t count,
                                 Model model, uint8_t kinds,
                                 const AngleConstants& angles) {
  std::vector<std::pair<long double, uint32_t>> all;
  for (uint32_t i = 0; i < places.size(); ++i) {
    if ((kinds >> static_cast<int>(places[i].kind) & 1) == 0) continue;
    if (from.kind == PlaceKind::kRow && places[i].kind == NearKind::kCity &&
        places[i].place.number == from.number) {
      continue;
    }
    if (from.kind == PlaceKind::kAirport &&
        places[i].place.kind == PlaceKind::kAirport &&
        places[i].place.number == from.number) {
      continue;
    }
    all.emplace_back(
        MeasureLeg(model, from.Stored(), places[i].place.Stored(), angles)
            .kilometers,
        i);
  }
  std::sort(all.begin(), all.end());
  std::vector<uint32_t> nearest;
  for (size_t i = 0; i < all.size() && i < count; ++i) {
    nearest.push_back(all[i].second);
  }
  return nearest;
}

CityRecord Position(float latitude, float west_longitude) {
  CityRecord record;
  record.latitude = latitude;
  record.longitude = west_longitude;
  record.kind = PlaceKind::kPosition;
  return record;
}

// The query points: uniform on the sphere, and the awkward ones: the
// poles, both signs of 180, the equator, the table's own positions and
// points a hair from them (where the models' rounding decides the order).
std::vector<CityRecord> Queries(size_t count,
                                const std::vector<NearPlace>& places,
                                uint32_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_real_distribution<double> around(-180, 180);
  std::vector<CityRecord> queries;
  for (const float latitude : {90.0f, -90.0f, 89.999f, -89.999f, 0.0f}) {
    for (const float longitude : {180.0f, -180.0f, 0.0f, 179.999f, -0.0f}) {
      queries.push_back(Position(latitude, longitude));
    }
  }
  while (queries.size() < count) {
    switch (queries.size() % 4) {
      case 0: {  // a table place, or a hair from one
        const CityRecord& near = places[random() % places.size()].place;
        const float hair = static_cast<float>(unit(random) * 0.01);
        queries.push_back(
            Position(std::clamp(near.latitude + hair, -90.0f, 90.0f),
                     near.longitude - hair));
        if (random() % 4 == 0) queries.back() = near;
        break;
      }
      case 1:  // on the antimeridian, or at a pole
        queries.push_back(
            Position(static_cast<float>(std::asin(unit(random)) * 180 / M_PI),
                     random() % 2 ? 180.0f : -180.0f));
        break;
      default:
        queries.push_back(
            Position(static_cast<float>(std::asin(unit(random)) * 180 / M_PI),
                     static_cast<float>(around(random))));
    }
  }
  return queries;
}

struct Case {
  Model model;
  size_t queries;
  size_t count;
  uint8_t kinds;
  // Places added to the table's, as many airports would be: half around
  // the table's cities (within a degree or so), half anywhere.
  size_t added = 0;
};

// The grid's answer is the oracle's, place for place, over the whole
// table as the candidates (and, for the kinds, every other row made an
// airport).
void AgreesWithBruteForce(const Case& c) {
  const CityTable& table = LoadBuiltInCities().table;
  const AngleConstants angles = ComputeAngleConstants();
  std::vector<NearPlace> list = TableCities(table);
  if (c.kinds != kNearEveryKind) {
    for (size_t i = 0; i < list.size(); i += 2)
      list[i].kind = NearKind::kAirport;
  }
  std::mt19937_64 random(337);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (size_t i = 0; i < c.added; ++i) {
    CityRecord place;
    if (i % 2 == 0) {
      const CityRecord& city = list[random() % kCityCount].place;
      place =
          Position(std::clamp(city.latitude + static_cast<float>(unit(random)),
                              -90.0f, 90.0f),
                   city.longitude + static_cast<float>(unit(random) * 1.5));
    } else {
      place = Position(static_cast<float>(std::asin(unit(random)) * 180 / M_PI),
                       static_cast<float>(unit(random) * 180));
    }
    list.push_back({place, NearKind::kAirport});
  }
  const NearPlaces places(list);
  const std::vector<CityRecord> queries = Queries(c.queries, list, 24);
  constexpr size_t kThreads = 5;
  std::vector<size_t> failures(kThreads);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (size_t q = t; q < queries.size(); q += kThreads) {
        const CityRecord& from = queries[q];
        const auto measure = [&](uint32_t i) {
          return MeasureLeg(c.model, from.Stored(), list[i].place.Stored(),
                            angles)
              .kilometers;
        };
        const auto index = [](uint32_t i) { return i; };
        if (places.Nearest(from, c.count, c.model, c.kinds, index, measure) !=
            BruteForce(list, from, c.count, c.model, c.kinds, angles)) {
          ++failures[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  size_t failed = 0;
  for (const size_t f : failures) failed += f;
  EXPECT_EQ(failed, 0u) << "of " << queries.size();
}

TEST(NearPlacesTest, SphereAgreesWithBruteForceAt100000Points) {
  AgreesWithBruteForce({Model::kSphere, 100000, 5, kNearEveryKind});
}

TEST(NearPlacesTest, Wgs84AgreesWithBruteForceAt100000Points) {
  AgreesWithBruteForce({Model::kWgs84, 100000, 5, kNearEveryKind});
}

TEST(NearPlacesTest, OtherCountsAndKindsAgreeWithBruteForce) {
  const Case cases[] = {
      {Model::kSphere, 5000, 1, kNearEveryKind},
      {Model::kSphere, 2000, 40, kNearEveryKind},
      {Model::kSphere, 300, 336, kNearEveryKind},  // all but the row itself
      {Model::kSphere, 300, 1000, kNearEveryKind},
      {Model::kSphere, 5000, 3, kNearCities},
      {Model::kSphere, 5000, 3, kNearAirports},
      {Model::kWgs84, 3000, 1, kNearEveryKind},
      {Model::kWgs84, 1000, 20, kNearAirports},
      // A list of thousands: smaller cells, many more to a cap.
      {Model::kSphere, 3000, 5, kNearEveryKind, 4000},
      {Model::kSphere, 1000, 50, kNearAirports, 4000},
      {Model::kWgs84, 600, 5, kNearEveryKind, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "count " << c.count << " kinds " << int{c.kinds});
    AgreesWithBruteForce(c);
  }
}

// The list --near chooses from holds every aviation place of the airport
// table once, in its order, and no station; the grid over it, stations
// left out before it is made, is exact where the stations lie thickest
// (London's termini, the Dutch and German towns'), from a station, from
// an airport (not its own neighbour) and anywhere.
TEST(NearPlacesTest, AirportsAreTheAviationPlacesAndAgreeWithBruteForce) {
  const CityTable& table = LoadBuiltInCities().table;
  const AirportTable& airports = BuiltInAirports();
  const AngleConstants angles = ComputeAngleConstants();
  const std::vector<NearPlace> list = PlacesOfKinds(table, kNearEveryKind);
  std::vector<int> aviation, stations;
  for (int i = 0; i < airports.Count(); ++i) {
    (airports.Record(i).kind == AirportKind::kAirport ? aviation : stations)
        .push_back(i);
  }
  ASSERT_GT(stations.size(), 50u);
  std::vector<int> listed;
  for (const NearPlace& place : list) {
    if (place.kind == NearKind::kAirport) listed.push_back(place.place.number);
  }
  ASSERT_EQ(listed, aviation);
  EXPECT_EQ(PlacesOfKinds(table, kNearCities).size(), size_t{kCityCount});

  const NearPlaces places(list);
  std::vector<CityRecord> queries;
  std::mt19937_64 random(15);
  std::uniform_real_distribution<float> hair(-0.05f, 0.05f);
  for (const int station : stations) {
    const CityRecord at = AirportRecord(station);
    queries.push_back(at);
    queries.push_back(
        Position(at.latitude + hair(random), at.longitude + hair(random)));
  }
  for (size_t i = 0; i < 100; ++i) {
    queries.push_back(AirportRecord(
        aviation[static_cast<size_t>(random() % aviation.size())]));
  }
  for (const CityRecord& q : Queries(100, list, 15)) queries.push_back(q);
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    constexpr size_t kThreads = 5;
    std::vector<size_t> failures(kThreads);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (size_t q = t; q < queries.size(); q += kThreads) {
          const CityRecord& from = queries[q];
          const auto measure = [&](uint32_t i) {
            return MeasureLeg(model, from.Stored(), list[i].place.Stored(),
                              angles)
                .kilometers;
          };
          failures[t] +=
              places.Nearest(
                  from, 5, model, kNearEveryKind, [](uint32_t i) { return i; },
                  measure) !=
              BruteForce(list, from, 5, model, kNearEveryKind, angles);
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    size_t failed = 0;
    for (const size_t f : failures) failed += f;
    EXPECT_EQ(failed, 0u) << "of " << queries.size();
  }
}

TEST(NearPlacesTest, RowIsNotItsOwnNeighbourButItsTwinIs) {
  const CityTable& table = LoadBuiltInCities().table;
  const AngleConstants angles = ComputeAngleConstants();
  const NearPlaces places(TableCities(table));
  // The two ROMEs share their position: each is the other's nearest, at 0.
  std::vector<int16_t> romes;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    if (table.names[static_cast<size_t>(n)] == "ROME") romes.push_back(n);
  }
  ASSERT_EQ(romes.size(), 2u);
  const CityRecord from = table.Record(romes[0]);
  const std::vector<uint32_t> nearest = places.Nearest(
      from, 2, Model::kSphere, kNearEveryKind, [](uint32_t i) { return i; },
      [&](uint32_t i) {
        return MeasureLeg(Model::kSphere, from.Stored(),
                          places.places()[i].place.Stored(), angles)
            .kilometers;
      });
  ASSERT_EQ(nearest.size(), 2u);
  EXPECT_EQ(places.places()[nearest[0]].place.number, romes[1]);
}

TEST(NearPlacesTest, HoldsOnlyTheKindsListed) {
  const NearPlaces places(TableCities(LoadBuiltInCities().table));
  EXPECT_TRUE(places.Holds(kNearCities));
  EXPECT_FALSE(places.Holds(kNearAirports));
  EXPECT_TRUE(places.Holds(kNearEveryKind));
}

}  // namespace
}  // namespace airdist
