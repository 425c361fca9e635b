// Test support: random routes for the maps, weighted to the hard places
// (positions at and near the poles, on the antimeridian, a place again
// written otherwise, antipodes, table cities), and the great-circle arc
// that tells how far apart two points of a map may be.
#ifndef AIRDIST_TESTING_CLI_RANDOM_ROUTES_H_
#define AIRDIST_TESTING_CLI_RANDOM_ROUTES_H_

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace airdist {

struct Position {
  double longitude = 0;
  double latitude = 0;
};

inline constexpr double kPi = 3.14159265358979323846;

// Degrees of the great circle between two positions.
inline double ArcBetween(const Position& a, const Position& b) {
  const double r = kPi / 180;
  const double dlat = (b.latitude - a.latitude) * r;
  const double dlon = (b.longitude - a.longitude) * r;
  const double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
                   std::cos(a.latitude * r) * std::cos(b.latitude * r) *
                       std::sin(dlon / 2) * std::sin(dlon / 2);
  return 2 * std::asin(std::min(1.0, std::sqrt(h))) / r;
}

inline bool AtPole(const Position& p) { return std::fabs(p.latitude) >= 90; }

// A route to draw: its places as written, and the longest step between
// points along a leg of `arc` degrees.
struct Route {
  std::vector<std::string> places;
  std::vector<std::string> options;
  int points = 64;
  double step_kilometers = 0;

  double LongestStep(double arc) const {
    const double step =
        step_kilometers > 0 ? step_kilometers / 111.0 : arc / (points - 1);
    // The dialogue's singles measure a leg to some 0.02 degrees.
    return std::min(arc, step) * 1.01 + 0.03;
  }
};

inline std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

inline std::string PositionText(double latitude, double longitude) {
  return Degrees(latitude) + "," + Degrees(longitude);
}

// Random routes weighted to the hard places.
class Routes {
 public:
  explicit Routes(unsigned seed) : random_(seed) {}

  Route Next() {
    Route route;
    const int count = 2 + Below(3);
    for (int i = 0; i < count; ++i) {
      if (i > 0 && Below(7) == 0) {
        route.places.push_back(Again());
      } else if (i > 0 && Below(7) == 0) {
        route.places.push_back(Antipode());
      } else {
        route.places.push_back(Place());
      }
    }
    route.options.push_back(Below(2) == 0 ? "--model=sphere" : "--model=wgs84");
    switch (Below(5)) {
      case 0:
        route.points = 2 + Below(9);
        route.options.push_back("--points=" + std::to_string(route.points));
        break;
      case 1:
        route.step_kilometers = 250 + Below(1750);
        route.options.push_back("--step=" + std::to_string(static_cast<int>(
                                                route.step_kilometers)));
        break;
      default:
        break;
    }
    return route;
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % n); }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<>(low, high)(random_);
  }

  double Longitude() {
    switch (Below(6)) {
      case 0:
        return Below(2) == 0 ? 180 : -180;
      case 1:
        return 0.5 * (Below(721) - 360);  // exact in a single
      default:
        return Uniform(-180, 180);
    }
  }

  std::string Place() {
    static const char* const kCities[] = {
        "LONDON", "NOME",     "TOKYO",     "RIO DE JANEIRO",
        "SYDNEY", "HONOLULU", "ANCHORAGE", "PERTH"};
    double latitude = 0;
    switch (Below(6)) {
      case 0:
        last_ = kCities[Below(8)];
        last_latitude_ = std::nan("");
        return last_;
      case 1:
        latitude = Below(2) == 0 ? 90 : -90;
        break;
      case 2:
        latitude = (Below(2) == 0 ? 1 : -1) * Uniform(88, 90);
        break;
      default:
        latitude = std::asin(Uniform(-1, 1)) * 180 / kPi;
    }
    last_latitude_ = std::stod(Degrees(latitude));
    last_longitude_ = std::stod(Degrees(Longitude()));
    last_ = PositionText(last_latitude_, last_longitude_);
    return last_;
  }

  // The last place, or the same place written otherwise.
  std::string Again() {
    if (std::isnan(last_latitude_) || Below(2) == 0) return last_;
    if (std::fabs(last_latitude_) == 90) {
      return PositionText(last_latitude_, Longitude());
    }
    if (std::fabs(last_longitude_) == 180) {
      return PositionText(last_latitude_, -last_longitude_);
    }
    return last_;
  }

  std::string Antipode() {
    if (std::isnan(last_latitude_)) return Place();
    double longitude = last_longitude_ + 180;
    if (longitude > 180) longitude -= 360;
    return PositionText(-last_latitude_, longitude);
  }

  std::mt19937 random_;
  std::string last_;
  double last_latitude_ = 0;
  double last_longitude_ = 0;
};

inline std::string Described(const Route& route) {
  std::string text;
  for (const std::string& option : route.options) text += option + " ";
  for (const std::string& place : route.places) text += "'" + place + "' ";
  return text;
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_RANDOM_ROUTES_H_
