#include "distance/nearest_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "distance/smallest_values.h"

namespace airdist {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// The models' distances in kilometres, bounded by the angle theta (radians)
// between the unit vectors of the two positions taken as spherical.
//
// The sphere's distance is its single-precision arc in degrees times
// kKilometersPerDegree, within kNearestSphereMarginDegrees and 10^-5 of the
// arc of the true one (see the header); 10^-5 holds the singles' radians,
// 355/113 and the stored arc (parts in 10^7) with room.
constexpr double kSphereMarginRelative = 1e-5;
// On the ellipsoid the geodesic s between points of reduced latitudes is
// at least b times the chord and at most a times the arc between their
// reduced-latitude vectors (the ellipsoid is the unit sphere stretched by
// a, a, b); a reduced latitude is within f/(2-f) rad (0.0962 degree) of
// the geodetic one, so each vector moves by less than kReduced.
constexpr double kSemiMajorKm = 6378.137;
constexpr double kSemiMinorKm = 6356.752314245;
constexpr double kReduced = 0.1 * kRadiansPerDegree;
constexpr double kWgs84MarginRelative = 1e-9;

// The most the model's distance can be at angle `theta`.
double Highest(Model model, double theta, double sphere_margin) {
  switch (model) {
    case Model::kSphere:
      return kKilometersPerDegree *
             (theta / kRadiansPerDegree * (1 + kSphereMarginRelative) +
              sphere_margin);
    case Model::kWgs84:
      return kSemiMajorKm * (theta + 2 * kReduced) * (1 + kWgs84MarginRelative);
  }
  return kUnbounded;
}

// The largest angle at which the model's distance can still be `km`.
double Widest(Model model, double km, double sphere_margin) {
  switch (model) {
    case Model::kSphere:
      return (km / kKilometersPerDegree + sphere_margin) /
             (1 - kSphereMarginRelative) * kRadiansPerDegree;
    case Model::kWgs84: {
      const double half_chord =
          km / (2 * kSemiMinorKm * (1 - kWgs84MarginRelative));
      return half_chord >= 1 ? kUnbounded
                             : 2 * kReduced + 2 * std::asin(half_chord);
    }
  }
  return kUnbounded;
}

struct Vector {
  double x, y, z;
};

Vector UnitVector(GeoPosition position) {
  const double latitude = position.latitude * kRadiansPerDegree;
  const double longitude = position.longitude * kRadiansPerDegree;
  return {std::cos(latitude) * std::cos(longitude),
          std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}

bool Nearer(const GridCandidate& a, const GridCandidate& b) {
  return a.chord2 != b.chord2 ? a.chord2 < b.chord2 : a.index < b.index;
}

int Clamped(double value, int size) {
  if (!(value >= 0)) return 0;  // NaN too
  return std::min(static_cast<int>(value), size - 1);
}

// A longitude in [-180, 180].
double Wrapped(double longitude) {
  if (longitude >= -180 && longitude <= 180) return longitude;
  return std::remainder(longitude, 360.0);
}

}  // namespace

double NearestGrid::LeastKilometers(Model model, double chord2,
                                    double sphere_margin) {
  // The angle of the chord, a hair narrower for its rounding.
  const double theta =
      2 * std::asin(std::min(1.0, std::sqrt(chord2) / 2)) * (1 - 1e-12) - 1e-12;
  switch (model) {
    case Model::kSphere:
      return kKilometersPerDegree *
             (theta / kRadiansPerDegree * (1 - kSphereMarginRelative) -
              sphere_margin);
    case Model::kWgs84:
      // Widest's bound turned round: b times the chord of the reduced
      // vectors, each within kReduced of its own.
      return theta <= 2 * kReduced
                 ? 0
                 : 2 * kSemiMinorKm * (1 - kWgs84MarginRelative) *
                       std::sin((theta - 2 * kReduced) / 2);
  }
  return 0;
}

NearestGrid::NearestGrid(std::span<const GridPoint> points) {
  rows_ = std::max(1, static_cast<int>(std::lround(
                          std::sqrt(static_cast<double>(points.size()) / 4))));
  columns_ = 2 * rows_;
  degrees_ = 180.0 / rows_;
  std::vector<size_t> cell_of(points.size());
  cell_start_.assign(Cell(rows_, 0) + 1, 0);
  for (size_t i = 0; i < points.size(); ++i) {
    const GeoPosition at = points[i].position;
    cell_of[i] =
        Cell(Clamped((at.latitude + 90) / degrees_, rows_),
             Clamped((Wrapped(at.longitude) + 180) / degrees_, columns_));
    ++cell_start_[cell_of[i] + 1];
  }
  for (size_t c = 1; c < cell_start_.size(); ++c) {
    cell_start_[c] += cell_start_[c - 1];
  }
  entries_.resize(points.size());
  std::vector<uint32_t> next(cell_start_.begin(), cell_start_.end() - 1);
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector v = UnitVector(points[i].position);
    entries_[next[cell_of[i]]++] = {v.x, v.y, v.z, static_cast<uint32_t>(i),
                                    points[i].group};
  }
  std::vector<uint8_t> groups(points.size());
  for (size_t i = 0; i < points.size(); ++i) groups[i] = points[i].group;
  counts_ = CellCounts(rows_, columns_, cell_of, groups);
}

std::vector<uint32_t> NearestGrid::Candidates(GeoPosition from, size_t count,
                                              Model model, uint8_t groups,
                                              long excluded,
                                              double sphere_margin) const {
  std::vector<GridCandidate> found;
  Candidates(from, count, model, groups, excluded, found, sphere_margin);
  std::vector<uint32_t> indices;
  indices.reserve(found.size());
  for (const GridCandidate& f : found) indices.push_back(f.index);
  std::sort(indices.begin(), indices.end());
  return indices;
}

void NearestGrid::Candidates(GeoPosition from, size_t count, Model model,
                             uint8_t groups, long excluded,
                             std::vector<GridCandidate>& found,
                             double sphere_margin) const {
  // Ranked by the squared chord, which the angle grows with: no arc sine
  // for each point.
  found.clear();
  if (count == 0 || entries_.empty()) return;
  const double latitude = std::clamp(from.latitude, -90.0, 90.0);
  const double longitude = Wrapped(from.longitude);
  const Vector q = UnitVector({latitude, longitude});
  const int row = Clamped((latitude + 90) / degrees_, rows_);
  const int column = Clamped((longitude + 180) / degrees_, columns_);
  const double cos_latitude = std::cos(latitude * kRadiansPerDegree);
  SmallestValues smallest(count);
  found.reserve(64);
  // The chords found and not yet passed to `smallest`: passed in one loop
  // when the bound is wanted, not one by one as they are found.
  size_t fed = 0;
  const auto feed = [&] {
    smallest.AddEach(std::span<const GridCandidate>(found).subspan(fed),
                     [](const GridCandidate& f) { return f.chord2; });
    fed = found.size();
  };
  // The widest angle at which a point can still be among the nearest, by
  // the farthest of the `count` nearest found so far.
  double widest_of = -1, widest_is = 0;
  const auto widest = [&] {
    if (fed != found.size()) feed();
    if (smallest.top() != widest_of) {
      widest_of = smallest.top();
      const double theta =
          2 * std::asin(std::min(1.0, std::sqrt(widest_of) / 2));
      widest_is =
          Widest(model, Highest(model, theta, sphere_margin), sphere_margin) +
          1e-9;
    }
    return widest_is;
  };
  // The points of entries_[begin, end), each written where the next one
  // goes and kept by counting it only where it is of the groups asked for:
  // the query's numbers in registers, not read again through the found
  // list's stores.
  const auto visit_entries = [&](uint32_t begin, uint32_t end) {
    if (begin >= end) return;
    const size_t at = found.size();
    found.resize(at + (end - begin));
    GridCandidate* out = found.data() + at;
    const double qx = q.x, qy = q.y, qz = q.z;
    const uint8_t wanted = groups;
    const long left_out = excluded;
    for (const Entry *entry = entries_.data() + begin, *const stop =
                                                           entries_.data() +
                                                           end;
         entry != stop; ++entry) {
      const double dx = entry->x - qx, dy = entry->y - qy, dz = entry->z - qz;
      *out = {dx * dx + dy * dy + dz * dz, entry->index};
      out += (wanted >> entry->group & 1) != 0 &&
             static_cast<long>(entry->index) != left_out;
    }
    found.resize(static_cast<size_t>(out - found.data()));
  };
  // The cells of row `r` from column `a` to `b` (either side of the grid,
  // at most a turn): a row's cells are one run of entries, so a span is
  // one loop, or two where it wraps, however many of its cells are empty.
  const auto visit = [&](int r, int a, int b) {
    if (a > b) return;
    // Within a turn of the grid, mostly: no division for each span.
    int first = a < 0 ? a + columns_ : a >= columns_ ? a - columns_ : a;
    if (first < 0 || first >= columns_) {
      first = (a % columns_ + columns_) % columns_;
    }
    const int last = first + (b - a);
    if (last < columns_) {
      visit_entries(cell_start_[Cell(r, first)],
                    cell_start_[Cell(r, last) + 1]);
    } else {
      visit_entries(cell_start_[Cell(r, first)], cell_start_[Cell(r + 1, 0)]);
      visit_entries(cell_start_[Cell(r, 0)],
                    cell_start_[Cell(r, last - columns_) + 1]);
    }
  };
  // First the square of the rings of cells around the point's own up to
  // the first that holds `count` points, told by the counts without a
  // look at a point, then visited a span a row: their farthest bounds how
  // far the nearest can be.
  int ring = 0;
  bool everything = false;
  for (;; ++ring) {
    everything =
        row - ring <= 0 && row + ring >= rows_ - 1 && 2 * ring + 1 >= columns_;
    if (everything ||
        counts_.InSquare(row, column, ring, groups, excluded) >= count) {
      break;
    }
  }
  const int width = std::min(2 * ring + 1, columns_);
  const int last_row = std::min(rows_ - 1, row + ring);
  for (int r = std::max(0, row - ring); r <= last_row; ++r) {
    visit(r, column - ring, column - ring + width - 1);
  }
  if (fed != found.size()) feed();
  if (!smallest.full()) {  // fewer than asked for: all of them
    std::sort(found.begin(), found.end(), Nearer);
    return;
  }
  // Then every other cell that meets the cap of that angle around the
  // point, row by row outward, the cap narrowing as nearer points come.
  // Kept for the cap they were made of.
  double half_of = -1;
  int cap_first = 0, cap_last = 0;
  for (int step = 0; step < rows_ && !everything; ++step) {
    bool any = false;
    for (int side = 0; side < (step == 0 ? 1 : 2); ++side) {
      const int r = side == 0 ? row - step : row + step;
      if (r < 0 || r >= rows_) continue;
      const double cap = widest() / kRadiansPerDegree;
      const double south = r * degrees_ - 90, north = south + degrees_;
      if (south - latitude > cap || latitude - north > cap) continue;
      any = true;
      // The cap's half width in longitude (all round once it holds a
      // pole), and its columns.
      if (cap != half_of) {
        half_of = cap;
        double half = 180;
        if (std::abs(latitude) + cap < 90) {
          half = std::asin(std::min(
                     1.0, std::sin(cap * kRadiansPerDegree) / cos_latitude)) /
                     kRadiansPerDegree +
                 1e-9;
        }
        cap_first =
            static_cast<int>(std::floor((longitude - half + 180) / degrees_));
        cap_last =
            static_cast<int>(std::floor((longitude + half + 180) / degrees_));
      }
      int first = cap_first, last = cap_last;
      if (last - first + 1 >= columns_) first = 0, last = columns_ - 1;
      if (std::abs(r - row) > ring) {
        visit(r, first, last);
      } else if (2 * ring + 1 < columns_) {
        // Less the ring's columns, by their offsets from the point's
        // column: those within `ring` of it round the circle, which a span
        // of at most a turn may meet on either side.
        const int west = first - column, east = last - column;
        visit(r, column + std::max(west, ring + 1 - columns_),
              column + std::min(east, -ring - 1));
        visit(r, column + std::max(west, ring + 1),
              column + std::min(east, columns_ - ring - 1));
      }
    }
    if (!any && step > 0) break;
  }
  const double widest_angle = widest();
  // The chord of the widest angle, a hair wider for its rounding.
  const double widest_chord =
      widest_angle >= kPi
          ? 2
          : 2 * std::sin(widest_angle / 2) * (1 + 1e-12) + 1e-12;
  const double widest_chord2 = widest_chord * widest_chord;
  // Those within it kept in order, each written and counted only where it
  // is: no branch on chords that come in no order.
  size_t kept = 0;
  for (const GridCandidate& f : found) {
    found[kept] = f;
    kept += f.chord2 <= widest_chord2 ? 1 : 0;
  }
  found.resize(kept);
  std::sort(found.begin(), found.end(), Nearer);
}

}  // namespace airdist
