#include "distance/map_line.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "distance/float_shield.h"
#include "distance/rhumb.h"

namespace airdist {
namespace {

struct Vector {
  long double x = 0;
  long double y = 0;
  long double z = 0;
};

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

bool AtPole(const LonLat& p) { return std::fabs(p.latitude) >= 90; }

// From `from` to `to` the short way round: -180 to 180.
double ShortStep(double from, double to) {
  double step = to - from;
  if (step > 180) step -= 360;
  if (step < -180) step += 360;
  return step;
}

// The pole (90 or -90) that the path between two neighbours off the poles
// goes over, or 0 when it goes over none.
double PoleBetween(const LonLat& a, const LonLat& b) {
  const double step = std::fabs(ShortStep(a.longitude, b.longitude));
  const double sum = a.latitude + b.latitude;
  // Antipodes: the great circle is any meridian, and the path goes north.
  if (step == 180 && sum == 0) return 90;
  if (step < 180 - kPoleStepSlack || sum == 0) return 0;
  return sum > 0 ? 90 : -90;
}

// The line in parts, cut at each pole the path goes through, its points
// at a pole on the meridians the path takes there.
std::vector<std::vector<LonLat>> CutAtPoles(const std::vector<LonLat>& line,
                                            LineKind kind) {
  const size_t n = line.size();
  // The next point off the poles from each index on, n for none.
  std::vector<size_t> next_off(n + 1, n);
  for (size_t i = n; i-- > 0;)
    next_off[i] = AtPole(line[i]) ? next_off[i + 1] : i;
  std::vector<std::vector<LonLat>> parts(1);
  const LonLat* before = nullptr;  // the last point off the poles so far
  for (size_t i = 0; i < n;) {
    const LonLat& p = line[i];
    if (!AtPole(p)) {
      if (i > 0 && !AtPole(line[i - 1])) {
        if (const double pole =
                kind == LineKind::kRhumb ? 0 : PoleBetween(line[i - 1], p);
            pole != 0) {
          parts.back().push_back({line[i - 1].longitude, pole});
          parts.push_back({{p.longitude, pole}});
        }
      }
      parts.back().push_back(p);
      before = &p;
      ++i;
      continue;
    }
    // A run of points at the poles, up to the next off them.
    const size_t end = next_off[i];
    const LonLat* after = end < n ? &line[end] : nullptr;
    const double arriving = before != nullptr  ? before->longitude
                            : after != nullptr ? after->longitude
                                               : line.front().longitude;
    const double leaving = after != nullptr ? after->longitude : arriving;
    if (ShortStep(arriving, leaving) == 0) {
      for (; i < end; ++i) parts.back().push_back({arriving, line[i].latitude});
      continue;
    }
    // Up the one meridian, down the other.
    parts.back().push_back({arriving, line[i].latitude});
    parts.push_back({});
    if (end - i == 1) parts.back().push_back({leaving, line[i].latitude});
    for (++i; i < end; ++i) parts.back().push_back({leaving, line[i].latitude});
  }
  return parts;
}

// A point on the antimeridian is on both sides of it: each takes the side
// of the point before it, the first ones that of the first point off it
// (or their first's), so that no step leaves the side it is on for
// nothing.
void TakeSides(std::vector<LonLat>& part) {
  const auto on_cut = [](const LonLat& p) {
    return std::fabs(p.longitude) == 180;
  };
  double side = part.empty() ? 180 : part.front().longitude;
  for (const LonLat& p : part) {
    if (!on_cut(p)) {
      side = p.longitude;
      break;
    }
  }
  for (LonLat& p : part) {
    if (on_cut(p)) p.longitude = std::copysign(180.0, side);
    side = p.longitude;
  }
}

}  // namespace

double CrossingLatitude(const LonLat& from, const LonLat& to, double side,
                        Model model, LineKind kind) {
  if (std::fabs(from.longitude) == 180) return from.latitude;
  if (std::fabs(to.longitude) == 180) return to.latitude;
  if (kind == LineKind::kRhumb) {
    return RhumbCrossingLatitude(from, to, side, model);
  }
  if (model == Model::kSphere) return SphereCrossing(from, to);
  return GeodesicCrossing(from, to, side);
}

std::vector<std::vector<LonLat>> SplitAtAntimeridian(
    const std::vector<LonLat>& line, Model model, LineKind kind) {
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
    const double latitude =
        CrossingLatitude(previous, current, side, model, kind);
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

std::vector<std::vector<LonLat>> MapLineParts(const std::vector<LonLat>& line,
                                              Model model, LineKind kind) {
  std::vector<std::vector<LonLat>> parts;
  for (std::vector<LonLat>& part : CutAtPoles(line, kind)) {
    TakeSides(part);
    for (std::vector<LonLat>& cut : SplitAtAntimeridian(part, model, kind)) {
      parts.push_back(std::move(cut));
    }
  }
  return parts;
}

}  // namespace airdist
