#include "formats/leg.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "places/position_text.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

// Kilometres are kept to the bit on both models; the other units by each
// model's factors.
TEST(LegTest, KilometersInEachUnit) {
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    for (const long double km : {0.0L, 0.1L, 339.65301L, 20015.1L}) {
      EXPECT_EQ(KilometersInUnit(km, model, 2), km);
    }
  }
  EXPECT_NEAR(
      static_cast<double>(KilometersInUnit(111.203L, Model::kSphere, 0)),
      69.113, 1e-12);
  EXPECT_NEAR(
      static_cast<double>(KilometersInUnit(111.203L, Model::kSphere, 1)),
      60.0576, 1e-12);
  EXPECT_NEAR(
      static_cast<double>(KilometersInUnit(1.609344L, Model::kWgs84, 0)), 1.0,
      1e-15);
  EXPECT_NEAR(static_cast<double>(KilometersInUnit(18.52L, Model::kWgs84, 1)),
              10.0, 1e-14);
}

void ExpectSameFigures(const LegFigures& kept, const LegFigures& fresh) {
  EXPECT_EQ(kept.arc_degrees, fresh.arc_degrees);
  const auto kept_units = InUnits(kept);
  const auto fresh_units = InUnits(fresh);
  for (size_t i = 0; i < kept_units.size(); ++i) {
    EXPECT_EQ(kept_units[i], fresh_units[i]) << i;
  }
  EXPECT_EQ(kept.initial_course, fresh.initial_course);
  EXPECT_EQ(kept.final_course, fresh.final_course);
}

// A meter that keeps positions measures each leg as a new meter does,
// over more positions than it keeps (so slots are taken over), each
// repeated on both sides, rows and positions mixed.
TEST(LegMeterTest, KeptPositionsMeasureAsNewOnes) {
  const CityTable& table = FilledTable();
  const AngleConstants angles = ComputeAngleConstants();
  std::mt19937 random(16);
  std::uniform_real_distribution<double> latitude(-90, 90);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::vector<CityRecord> places;
  for (int i = 0; i < 3000; ++i) {
    places.push_back(PositionRecord({latitude(random), longitude(random)}));
  }
  for (int16_t n = 1; n <= kCityCount; n += 7) {
    places.push_back(table.Record(n));
    places.push_back(PositionRecord(table.Record(n).Position()));
  }
  const LegMeter meter(table, angles);
  for (int i = 0; i < 40000; ++i) {
    const CityRecord& from = places[random() % places.size()];
    const CityRecord& to = places[random() % places.size()];
    SCOPED_TRACE(from.name + " to " + to.name);
    ExpectSameFigures(meter.Measure(from, to).figures,
                      LegMeter(table, angles).Measure(from, to).figures);
  }
}

// A destination prepared once by the caller measures as Measure does, to
// the bit: rows, positions (poles and the antimeridian among them) and
// airports, rounded courses or not, on both models.
TEST(LegMeterTest, PreparedDestinationsMeasureAsMeasure) {
  const CityTable& table = FilledTable();
  const AngleConstants angles = ComputeAngleConstants();
  std::mt19937 random(24);
  std::uniform_real_distribution<double> latitude(-90, 90);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::vector<CityRecord> origins = {
      PositionRecord({90, 0}), PositionRecord({-90, 180}),
      PositionRecord({0, 180}), PositionRecord({0, -180})};
  for (int i = 0; i < 40; ++i) {
    origins.push_back(PositionRecord({latitude(random), longitude(random)}));
  }
  std::vector<CityRecord> destinations = origins;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    destinations.push_back(table.Record(n));
    CityRecord airport = PositionRecord(table.Record(n).Position());
    airport.kind = PlaceKind::kAirport;
    airport.number = n;
    destinations.push_back(airport);
  }
  for (int16_t n = 1; n <= kCityCount; n += 11) {
    origins.push_back(table.Record(n));
  }
  for (const Model model : {Model::kSphere, Model::kWgs84}) {
    for (const int places : {LegMeter::kUnroundedCourses, 0, 1, 2}) {
      const LegMeter meter(table, angles, model, 0, 0, places);
      const LegMeter fresh(table, angles, model, 0, 0, places);
      std::vector<SphereCity> prepared;
      for (const CityRecord& to : destinations) {
        prepared.push_back(meter.PrepareDestination(to));
      }
      for (const CityRecord& from : origins) {
        for (size_t i = 0; i < destinations.size(); ++i) {
          SCOPED_TRACE(from.name + " to " + destinations[i].name);
          Leg leg;
          meter.MeasureToPrepared(from, destinations[i], prepared[i], leg);
          ExpectSameFigures(leg.figures,
                            fresh.Measure(from, destinations[i]).figures);
        }
      }
    }
  }
}

// The extended arithmetic alone gives every leg the figures, to the bit,
// of the paths in double first: every ordered pair of the table's rows,
// and positions where the double paths do not decide (the same point,
// antipodes, the poles, the antimeridian), at unrounded courses and at
// several course places.
TEST(LegMeterTest, ExtendedOnlyMeasuresAsDoubleFirst) {
  const CityTable& table = FilledTable();
  const AngleConstants angles = ComputeAngleConstants();
  std::vector<CityRecord> places;
  for (int16_t n = 1; n <= kCityCount; ++n) places.push_back(table.Record(n));
  for (const GeoPosition position :
       std::initializer_list<GeoPosition>{{0, 0},
                                          {0, 180},
                                          {0, -180},
                                          {90, 0},
                                          {-90, 0},
                                          {90, 180},
                                          {-90, -180},
                                          {45, 90},
                                          {-45, -90},
                                          {1e-30, 0},
                                          {0, 1e-30}}) {
    places.push_back(PositionRecord(position));
  }
  const auto bits = [](const LegFigures& f) {
    const long double values[] = {f.arc_degrees,    f.statute_miles,
                                  f.nautical_miles, f.kilometers,
                                  f.initial_course, f.final_course};
    std::array<unsigned char, sizeof values> out{};
    std::memcpy(out.data(), values, sizeof values);
    return out;
  };
  for (const int course_places : {LegMeter::kUnroundedCourses, 0, 1, 9}) {
    const LegMeter first(table, angles, Model::kSphere, 0, 0, course_places);
    const LegMeter extended(table, angles, Model::kSphere, 0, 0, course_places,
                            {}, LegMeter::Path::kExtendedOnly);
    for (const CityRecord& from : places) {
      for (const CityRecord& to : places) {
        if (bits(extended.Measure(from, to).figures) !=
            bits(first.Measure(from, to).figures)) {
          FAIL() << from.name << " to " << to.name << " at course places "
                 << course_places;
        }
      }
    }
  }
}

}  // namespace
}  // namespace airdist
