// Test support: the maps read back, geojson and svg: a pair's position,
// whether a box holds a position, a place as the maps tell them apart,
// the lines of the legs, and whether each of their steps stays on the
// path.
#ifndef AIRDIST_TESTING_CLI_MAP_READ_BACK_H_
#define AIRDIST_TESTING_CLI_MAP_READ_BACK_H_

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "testing/cli/random_routes.h"

namespace airdist {

inline Position At(const nlohmann::json& pair) {
  return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

// Whether [west, south, east, north] holds `p`.
inline bool Holds(const nlohmann::json& box, const Position& p) {
  const double west = box.at(0), south = box.at(1), east = box.at(2),
               north = box.at(3);
  if (p.latitude < south || p.latitude > north) return false;
  // 180 E is 180 W.
  for (const double longitude : std::fabs(p.longitude) == 180
                                    ? std::vector<double>{180, -180}
                                    : std::vector<double>{p.longitude}) {
    if (west <= east ? longitude >= west && longitude <= east
                     : longitude >= west || longitude <= east) {
      return true;
    }
  }
  return false;
}

// A place as the maps tell them apart: a row's number, or a position's
// stored singles.
using PlaceKey = std::pair<long, std::pair<float, float>>;

inline PlaceKey KeyOf(const nlohmann::json& city) {
  if (!city.at("number").is_null()) return {city.at("number"), {0, 0}};
  return {
      0, {city.at("latitude").get<float>(), city.at("longitude").get<float>()}};
}

// Every step of `parts` (lines of positions) stays on a leg whose points
// are at most `longest` degrees apart.
inline void ExpectOnThePath(const std::vector<std::vector<Position>>& parts,
                            double longest, const std::string& what) {
  for (const std::vector<Position>& part : parts) {
    ASSERT_GE(part.size(), 1u) << what;
    for (size_t i = 1; i < part.size(); ++i) {
      const Position& a = part[i - 1];
      const Position& b = part[i];
      ASSERT_LE(std::fabs(b.longitude - a.longitude), 180) << what << " " << i;
      ASSERT_LE(ArcBetween(a, b), longest) << what << " step " << i;
      // A step to the pole runs along its meridian; only a path that
      // passes the pole closer than the written digits tell may sweep
      // round it there.
      if ((AtPole(a) && std::fabs(b.latitude) < 89.95) ||
          (AtPole(b) && std::fabs(a.latitude) < 89.95)) {
        ASSERT_EQ(a.longitude, b.longitude) << what << " at a pole, " << i;
      }
    }
  }
}

inline size_t CountOf(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; ++at) {
    ++count;
  }
  return count;
}

// The d attribute of every leg an svg draws, in order.
inline std::vector<std::string> LegPaths(const std::string& svg) {
  static const std::string kLeg = R"(<path class="leg" d=")";
  std::vector<std::string> paths;
  for (size_t at = svg.find(kLeg); at != std::string::npos;
       at = svg.find(kLeg, at)) {
    at += kLeg.size();
    const size_t end = svg.find('"', at);
    paths.push_back(svg.substr(at, end - at));
  }
  return paths;
}

// The numbers of an svg path's "d": its subpaths of x, y pairs.
inline std::vector<std::vector<Position>> Subpaths(const std::string& d) {
  std::vector<std::vector<Position>> parts;
  std::vector<double> numbers;
  const auto flush = [&] {
    if (numbers.empty()) return;
    parts.emplace_back();
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
      parts.back().push_back({numbers[i], -numbers[i + 1]});
    }
    numbers.clear();
  };
  std::string number;
  for (const char c : d + " ") {
    if (c == 'M' || c == 'L' || c == ' ') {
      if (!number.empty()) numbers.push_back(std::stod(number));
      number.clear();
      if (c == 'M') flush();
    } else {
      number += c;
    }
  }
  flush();
  return parts;
}

// The lines of a geojson collection's legs, each its parts.
inline std::vector<std::vector<std::vector<Position>>> LegLines(
    const nlohmann::json& collection) {
  std::vector<std::vector<std::vector<Position>>> legs;
  for (const nlohmann::json& feature : collection.at("features")) {
    const nlohmann::json& geometry = feature.at("geometry");
    if (geometry.at("type") == "Point") continue;
    legs.emplace_back();
    const nlohmann::json& coordinates = geometry.at("coordinates");
    const bool one = geometry.at("type") == "LineString";
    for (const nlohmann::json& line :
         one ? nlohmann::json::array({coordinates}) : coordinates) {
      legs.back().emplace_back();
      for (const nlohmann::json& pair : line)
        legs.back().back().push_back(At(pair));
    }
  }
  return legs;
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_MAP_READ_BACK_H_
