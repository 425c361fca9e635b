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
Vector UnitVector(const ChosenCity& city) {
  const long double lat = city.latitude;
  const long double lon = city.longitude;
  return {cosl(lat) * cosl(lon), cosl(lat) * sinl(lon), sinl(lat)};
}

// The unit vector pointing north along the meridian at `city`.
Vector North(const ChosenCity& city) {
  const long double lat = city.latitude;
  const long double lon = city.longitude;
  return {-sinl(lat) * cosl(lon), -sinl(lat) * sinl(lon), cosl(lat)};
}

long double Radians(double degrees) {
  return static_cast<long double>(degrees) * (acosl(-1.0L) / 180);
}

// The unit vector of a position, east positive.
Vector UnitVector(const LonLat& p) {
  const long double lat = Radians(p.latitude);
  const long double lon = Radians(p.longitude);
  return {cosl(lat) * cosl(lon), cosl(lat) * sinl(lon), sinl(lat)};
}

Vector Cross(const Vector& a, const Vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The great circle through the two meets the plane of the 0 and 180
// meridians at +-(-n.z, 0, n.x), n its normal; the 180 meridian is the
// half with x < 0.
double SphereCrossing(const LonLat& from, const LonLat& to) {
  const Vector n = Cross(UnitVector(from), UnitVector(to));
  const long double sign = n.z < 0 ? -1 : 1;
  return static_cast<double>(atan2l(sign * n.x, sign * n.z) * 180 /
                             acosl(-1.0L));
}

// The geodesic's longitude runs the one way from `from` to `to`, unrolled,
// so a bisection on the distance along it finds where it reaches `side`.
double GeodesicCrossing(const LonLat& from, const LonLat& to, double side) {
  const FloatShield shield;
  using GeographicLib::GeodesicLine;
  const GeodesicLine line = GeographicLib::Geodesic::WGS84().InverseLine(
      from.latitude, from.longitude, to.latitude, to.longitude,
      GeodesicLine::LATITUDE | GeodesicLine::LONGITUDE |
          GeodesicLine::DISTANCE_IN);
  const double heading = side > from.longitude ? 1 : -1;
  double low = 0;
  double high = line.Distance();
  for (int i = 0; i < 200; ++i) {
    const double middle = low + (high - low) / 2;
    if (!(middle > low && middle < high)) break;
    double latitude = 0, longitude = 0, unused = 0;
    line.GenPosition(false, middle,
                     GeodesicLine::LATITUDE | GeodesicLine::LONGITUDE |
                         GeodesicLine::LONG_UNROLL,
                     latitude, longitude, unused, unused, unused, unused,
                     unused, unused);
    ((longitude - side) * heading < 0 ? low : high) = middle;
  }
  double latitude = 0, longitude = 0;
  line.Position(low + (high - low) / 2, latitude, longitude);
  return latitude;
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
// at the same position give copies of it, whatever the arithmetic would
// drift to.
template <typename Middle>
std::vector<PathPoint> Points(const CityRecord& origin,
                              const CityRecord& destination,
                              const Spacing& spacing, double kilometers,
                              Middle middle) {
  const bool same_place = origin.latitude == destination.latitude &&
                          origin.longitude == destination.longitude;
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

// The great circle through the dialogue's radians of the two cities.
std::vector<PathPoint> SpherePoints(const CityRecord& origin,
                                    const CityRecord& destination,
                                    const Spacing& spacing,
                                    const AngleConstants& angles) {
  const ChosenCity from = CityInRadians(origin, angles, kOriginChecks);
  const ChosenCity to = CityInRadians(destination, angles, kDestinationChecks);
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
  return Points(origin, destination, spacing, static_cast<double>(kilometers),
                [&](long double share, PathPoint& point) {
                  const long double angle = arc * share;
                  const Vector p = Sum(Scaled(start, cosl(angle)),
                                       Scaled(tangent, sinl(angle)));
                  point.latitude = static_cast<double>(
                      degrees * atan2l(p.z, hypotl(p.x, p.y)));
                  point.longitude =
                      static_cast<double>(-degrees * atan2l(p.y, p.x)) + 0.0;
                });
}

std::vector<PathPoint> GeodesicPoints(const CityRecord& origin,
                                      const CityRecord& destination,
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

std::vector<PathPoint> SpherePath(const CityRecord& origin,
                                  const CityRecord& destination, int count,
                                  const AngleConstants& angles) {
  return SpherePoints(origin, destination, Spacing{count, 0}, angles);
}

std::vector<PathPoint> GeodesicPath(const CityRecord& origin,
                                    const CityRecord& destination, int count) {
  return GeodesicPoints(origin, destination, Spacing{count, 0});
}

std::vector<PathPoint> SpherePathEvery(const CityRecord& origin,
                                       const CityRecord& destination,
                                       double step_kilometers,
                                       const AngleConstants& angles) {
  return SpherePoints(origin, destination, Spacing{2, step_kilometers}, angles);
}

std::vector<PathPoint> GeodesicPathEvery(const CityRecord& origin,
                                         const CityRecord& destination,
                                         double step_kilometers) {
  return GeodesicPoints(origin, destination, Spacing{2, step_kilometers});
}

double CrossingLatitude(const LonLat& from, const LonLat& to, double side,
                        Model model) {
  if (std::fabs(from.longitude) == 180) return from.latitude;
  if (std::fabs(to.longitude) == 180) return to.latitude;
  if (model == Model::kSphere) return SphereCrossing(from, to);
  return GeodesicCrossing(from, to, side);
}

std::vector<std::vector<LonLat>> SplitAtAntimeridian(
    const std::vector<LonLat>& line, Model model) {
  if (line.size() < 2) {
    return line.empty() ? std::vector<std::vector<LonLat>>{}
                        : std::vector<std::vector<LonLat>>{line};
  }
  std::vector<std::vector<LonLat>> parts{{line.front()}};
  for (size_t i = 1; i < line.size(); ++i) {
    const LonLat& previous = line[i - 1];
    const LonLat& current = line[i];
    const double step = current.longitude - previous.longitude;
    if (step >= -180 && step <= 180) {
      parts.back().push_back(current);
      continue;
    }
    // The short way round: a step of more than +180 goes west across.
    const double side = step > 180 ? -180.0 : 180.0;
    const double latitude = CrossingLatitude(previous, current, side, model);
    const LonLat cut{side, latitude};
    if (!(parts.back().back() == cut)) parts.back().push_back(cut);
    parts.push_back({LonLat{-side, latitude}});
    if (!(parts.back().back() == current)) parts.back().push_back(current);
  }
  std::erase_if(
      parts, [](const std::vector<LonLat>& part) { return part.size() < 2; });
  // A line that only runs along the antimeridian has no part left.
  if (parts.empty()) parts.push_back(line);
  return parts;
}

}  // namespace airdist
