#include "distance/path.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <cmath>

#include "distance/course.h"
#include "distance/float_shield.h"
#include "distance/geodesic.h"

namespace airdist {
namespace {

struct Vector {
  long double x = 0;
  long double y = 0;
  long double z = 0;
};

Vector Scaled(const Vector& v, long double k) {
  return {v.x * k, v.y * k, v.z * k};
}

Vector Sum(const Vector& a, const Vector& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

long double Dot(const Vector& a, const Vector& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The unit vector of a chosen city; its longitude turns west positive,
// which mirrors the sphere but keeps every great circle one.
Vector UnitVector(const RadianPosition& city) {
  const long double lat = city.latitude;
  const long double lon = city.longitude;
  return {cosl(lat) * cosl(lon), cosl(lat) * sinl(lon), sinl(lat)};
}

// The unit vector pointing north along the meridian at `city`.
Vector North(const RadianPosition& city) {
  const long double lat = city.latitude;
  const long double lon = city.longitude;
  return {-sinl(lat) * cosl(lon), -sinl(lat) * sinl(lon), cosl(lat)};
}

// The distances along a leg of `kilometers` where its points go: `count`
// at equal steps, or every `step` from the origin and then the end.
struct Spacing {
  int count = 2;
  double step = 0;  // > 0 for a point every step
};

// A point's place along the leg.
struct Stop {
  double kilometers = 0;
  long double share = 0;  // of the leg's length
};

std::vector<Stop> Stops(const Spacing& spacing, double kilometers) {
  std::vector<Stop> stops;
  if (spacing.step > 0) {
    // A point closer to the end than a millionth of a step is the end
    // itself, put off by rounding.
    const double last = kilometers - spacing.step * 1e-6;
    stops.push_back({0, 0});
    for (double i = 1; i * spacing.step < last; ++i) {
      const double along = i * spacing.step;
      stops.push_back({along, static_cast<long double>(along) / kilometers});
    }
  } else {
    const int count = std::max(spacing.count, 2);
    for (int i = 0; i + 1 < count; ++i) {
      const long double share =
          static_cast<long double>(i) / static_cast<long double>(count - 1);
      stops.push_back({static_cast<double>(kilometers * share), share});
    }
  }
  stops.push_back({kilometers, 1});
  return stops;
}

// The points of `spacing`, the cities at both ends as stored; `middle`
// fills the others from their share of the way, 0 < share < 1. Two cities
// at the same place give copies of the origin, whatever the arithmetic
// would drift to: the same position, or one written at 180 E and 180 W,
// or one pole at two longitudes.
template <typename Middle>
std::vector<PathPoint> Points(const StoredPosition& origin,
                              const StoredPosition& destination,
                              const Spacing& spacing, double kilometers,
                              Middle middle) {
  const float apart = std::fabs(origin.longitude - destination.longitude);
  const bool same_place =
      origin.latitude == destination.latitude &&
      (apart == 0 || apart == 360 || std::fabs(origin.latitude) == 90);
  const std::vector<Stop> stops = Stops(spacing, kilometers);
  const size_t count = stops.size();
  std::vector<PathPoint> points(count);
  for (size_t i = 0; i < count; ++i) {
    PathPoint& point = points[i];
    point.index = static_cast<int>(i);
    point.kilometers = stops[i].kilometers;
    if (i == 0 || i + 1 == count || same_place) {
      const GeoPosition end =
          (i == 0 || same_place ? origin : destination).Position();
      point.latitude = end.latitude;
      point.longitude = end.longitude;
    } else {
      middle(stops[i].share, point);
    }
  }
  return points;
}

// The meridians a leg may run along: both cities on one, or on opposite
// ones (over the pole, unless they are antipodes, whose great circle the
// radians' rounding picks), or one of them at a pole, or both. The dialogue's
// single-precision radians put its points some metres off them, which on
// the antimeridian is its other side and near a pole many degrees of
// longitude, so a point that near is put back on its meridian.
struct Meridians {
  bool along = false;
  double first = 0;   // the origin's
  double second = 0;  // the destination's

  double Snapped(double longitude, double latitude) const {
    const double across = std::cos(latitude * (kPi / 180));
    for (const double meridian : {first, second}) {
      double apart = std::fabs(longitude - meridian);
      apart = std::min(apart, 360 - apart);
      if (apart * across < kNear) return meridian;
    }
    return longitude;
  }
  // Degrees of arc (some 100 m): far beyond the rounding, short of any
  // turn of the path itself away from the meridian.
  static constexpr double kNear = 1e-3;
  static constexpr double kPi = 3.14159265358979323846;
};

Meridians MeridiansOf(const GeoPosition& from, const GeoPosition& to) {
  const bool from_pole = std::fabs(from.latitude) >= 90;
  const bool to_pole = std::fabs(to.latitude) >= 90;
  if (from_pole && to_pole) {
    // From pole to pole the great circle is any meridian: the one the
    // rounding gives, which leaves the origin's longitude north, so runs
    // along the opposite one (or along it).
    const double opposite =
        from.longitude > 0 ? from.longitude - 180 : from.longitude + 180;
    return {true, opposite, from.longitude};
  }
  if (from_pole || to_pole) {
    const double meridian = from_pole ? to.longitude : from.longitude;
    return {true, meridian, meridian};
  }
  const double apart = std::fabs(to.longitude - from.longitude);
  if (apart == 0 || apart == 360) {
    return {true, from.longitude, from.longitude};
  }
  if (apart == 180 && from.latitude + to.latitude != 0) {
    return {true, from.longitude, to.longitude};
  }
  return {};
}

// The great circle through the dialogue's radians of the two cities.
std::vector<PathPoint> SpherePoints(const StoredPosition& origin,
                                    const StoredPosition& destination,
                                    const Spacing& spacing,
                                    const AngleConstants& angles) {
  const RadianPosition from = CityInRadians(origin, angles, kOriginChecks);
  const RadianPosition to =
      CityInRadians(destination, angles, kDestinationChecks);
  const long double kilometers =
      static_cast<long double>(kKilometersPerDegree) *
      static_cast<long double>(ArcDegrees(from, to, angles));
  // The great circle as the start and the unit tangent towards the
  // destination: start x cos(angle) + tangent x sin(angle).
  const Vector start = UnitVector(from);
  const Vector end = UnitVector(to);
  const long double cosine = Dot(start, end);
  Vector tangent = Sum(end, Scaled(start, -cosine));
  const long double sine = sqrtl(Dot(tangent, tangent));
  tangent = sine > 0 ? Scaled(tangent, 1 / sine) : North(from);
  const long double arc = atan2l(sine, cosine);
  const long double degrees = angles.degrees_per_radian;
  const Meridians meridians =
      MeridiansOf(origin.Position(), destination.Position());
  return Points(
      origin, destination, spacing, static_cast<double>(kilometers),
      [&](long double share, PathPoint& point) {
        const long double angle = arc * share;
        const Vector p =
            Sum(Scaled(start, cosl(angle)), Scaled(tangent, sinl(angle)));
        point.latitude =
            static_cast<double>(degrees * atan2l(p.z, hypotl(p.x, p.y)));
        point.longitude =
            static_cast<double>(-degrees * atan2l(p.y, p.x)) + 0.0;
        if (meridians.along) {
          point.longitude = meridians.Snapped(point.longitude, point.latitude);
        }
      });
}

std::vector<PathPoint> GeodesicPoints(const StoredPosition& origin,
                                      const StoredPosition& destination,
                                      const Spacing& spacing) {
  const FloatShield shield;
  const GeoPosition from = origin.Position();
  const GeoPosition to = destination.Position();
  const GeographicLib::GeodesicLine line =
      GeographicLib::Geodesic::WGS84().InverseLine(
          from.latitude, from.longitude, to.latitude, to.longitude);
  const double meters = line.Distance();
  return Points(origin, destination, spacing, meters / 1000.0,
                [&](long double share, PathPoint& point) {
                  line.Position(static_cast<double>(meters * share),
                                point.latitude, point.longitude);
                  point.longitude += 0.0;  // -0 becomes +0
                });
}

}  // namespace

std::vector<PathPoint> PointsAlong(const StoredPosition& origin,
                                   const StoredPosition& destination, int count,
                                   double step_kilometers, double kilometers,
                                   const PointAlong& middle) {
  return Points(origin, destination, Spacing{count, step_kilometers},
                kilometers, middle);
}

std::vector<PathPoint> SpherePath(const StoredPosition& origin,
                                  const StoredPosition& destination, int count,
                                  const AngleConstants& angles) {
  return SpherePoints(origin, destination, Spacing{count, 0}, angles);
}

std::vector<PathPoint> GeodesicPath(const StoredPosition& origin,
                                    const StoredPosition& destination,
                                    int count) {
  return GeodesicPoints(origin, destination, Spacing{count, 0});
}

std::vector<PathPoint> SpherePathEvery(const StoredPosition& origin,
                                       const StoredPosition& destination,
                                       double step_kilometers,
                                       const AngleConstants& angles) {
  return SpherePoints(origin, destination, Spacing{2, step_kilometers}, angles);
}

std::vector<PathPoint> GeodesicPathEvery(const StoredPosition& origin,
                                         const StoredPosition& destination,
                                         double step_kilometers) {
  return GeodesicPoints(origin, destination, Spacing{2, step_kilometers});
}

}  // namespace airdist
