// Test support: the geojson format's tests' fixture, a route's collection
// written and parsed back, and a feature of it by its type.
#ifndef AIRDIST_TESTING_FORMATS_GEOJSON_COLLECTION_H_
#define AIRDIST_TESTING_FORMATS_GEOJSON_COLLECTION_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "formats/geojson_format.h"
#include "support/run_time_error.h"
#include "testing/cities/table_city.h"
#include "testing/console/string_streams.h"

namespace airdist {

class GeoJsonTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetArithmetic();
    angles_ = ComputeAngleConstants();
  }

  int16_t Number(std::string_view name) {
    for (int16_t n = 1; n <= kCityCount; ++n) {
      if (FilledTable().names[static_cast<size_t>(n)] == name) return n;
    }
    ADD_FAILURE() << "no city " << name;
    return 0;
  }

  // The collection for the route through `numbers`, parsed back.
  nlohmann::json Route(const std::vector<int16_t>& numbers,
                       Model model = Model::kSphere, int points = 64) {
    const LegMeter meter(FilledTable(), angles_, model, points);
    StringOutput out;
    GeoJsonLegWriter writer(out);
    writer.Begin();
    RouteTotal total;
    for (size_t i = 0; i + 1 < numbers.size(); ++i) {
      const Leg leg = meter.Measure(numbers[i], numbers[i + 1]);
      writer.WriteLeg(leg);
      total.Add(leg);
    }
    if (numbers.size() > 2) writer.WriteTotal(total);
    writer.End();
    EXPECT_EQ(out.bytes().back(), '\n');
    return nlohmann::json::parse(out.bytes());
  }

  AngleConstants angles_;
};

// The feature of type `type`, the nth of that type.
inline const nlohmann::json& FeatureOf(const nlohmann::json& collection,
                                       const std::string& type,
                                       size_t nth = 0) {
  for (const nlohmann::json& feature : collection.at("features")) {
    if (feature.at("geometry").at("type") == type && nth-- == 0) return feature;
  }
  static const nlohmann::json none;
  ADD_FAILURE() << "no " << type;
  return none;
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_FORMATS_GEOJSON_COLLECTION_H_
