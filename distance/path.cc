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

// `count` points, the cities at both ends as stored; `middle` fills the
// others from their share of the way, 0 < share < 1. Two cities at the
// same position give copies of it, whatever the arithmetic would drift to.
template <typename Middle>
std::vector<PathPoint> Points(const CityRecord& origin,
                              const CityRecord& destination, int count,
                              double kilometers, Middle middle) {
  count = std::max(count, 2);
  const bool same_place = origin.latitude == destination.latitude &&
                          origin.longitude == destination.longitude;
  std::vector<PathPoint> points(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    PathPoint& point = points[static_cast<size_t>(i)];
    point.index = i;
    const long double share =
        static_cast<long double>(i) / static_cast<long double>(count - 1);
    point.kilometers = static_cast<double>(kilometers * share);
    if (i == 0 || i == count - 1 || same_place) {
      const GeoPosition end =
          (i == 0 || same_place ? origin : destination).Position();
      point.latitude = end.latitude;
      point.longitude = end.longitude;
    } else {
      middle(share, point);
    }
  }
  points.back().kilometers = kilometers;
  return points;
}

}  // namespace

std::vector<PathPoint> SpherePath(const CityRecord& origin,
                                  const CityRecord& destination, int count,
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
  return Points(origin, destination, count, static_cast<double>(kilometers),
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

std::vector<PathPoint> GeodesicPath(const CityRecord& origin,
                                    const CityRecord& destination, int count) {
  const FloatShield shield;
  const GeoPosition from = origin.Position();
  const GeoPosition to = destination.Position();
  const GeographicLib::GeodesicLine line =
      GeographicLib::Geodesic::WGS84().InverseLine(
          from.latitude, from.longitude, to.latitude, to.longitude);
  const double meters = line.Distance();
  return Points(origin, destination, count, meters / 1000.0,
                [&](long double share, PathPoint& point) {
                  line.Position(static_cast<double>(meters * share),
                                point.latitude, point.longitude);
                  point.longitude += 0.0;  // -0 becomes +0
                });
}

std::vector<std::vector<LonLat>> SplitAtAntimeridian(
    const std::vector<LonLat>& line) {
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
    const double unwrapped = current.longitude + (step > 180 ? -360 : 360);
    const double span = unwrapped - previous.longitude;
    const double share = span == 0 ? 0 : (side - previous.longitude) / span;
    const double latitude =
        previous.latitude + share * (current.latitude - previous.latitude);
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
