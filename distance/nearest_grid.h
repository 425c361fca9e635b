// The places nearest to a point, found through a grid of cells over the
// latitude and longitude, exact on either model: the grid gives every
// candidate that could be among the nearest, by bounds of the model's
// distance that hold for its own arithmetic, and the caller measures those
// few and ranks them. The rings of cells around the point give its first
// points; the farthest of them bounds a cap around the point, and only the
// cells that meet it are visited after. Numbers only: a candidate is a
// position, a group (a kind of place, up to 8) and its index in the list it was
// built from.
#ifndef AIRDIST_DISTANCE_NEAREST_GRID_H_
#define AIRDIST_DISTANCE_NEAREST_GRID_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "cities/city_table.h"
#include "distance/cell_counts.h"
#include "distance/model.h"

namespace airdist {

struct GridPoint {
  GeoPosition position;  // degrees, north and east positive
  uint8_t group = 0;     // 0 to 7
};

// How far, in degrees, the sphere's single-precision arc can be from the
// true arc between the same stored positions, less its relative part
// (10^-5 of the arc). The arc is DegreesPerRadian x acos of the central
// cosine rounded to a single, so the rounding (at most 2^-25 near 1 and
// -1, less between) moves the cosine by d and the arc by at most
// acos(1 - d) < sqrt(2d) rad = 2^-12 rad = 0.01399 degree; what else the
// singles do (each position's radians by 355/113 and a single's rounding,
// within 3 x 10^-7 rad a coordinate, the sums in extended precision) moves
// the arc by less than 10^-4 degree: 0.015 in all.
inline constexpr double kNearestSphereMarginDegrees = 0.015;

// A candidate and its squared chord (between unit vectors) from the point.
// Made with no figures (a list grown for the cells' points is written
// over, not cleared first).
struct GridCandidate {
  GridCandidate() {}
  GridCandidate(double chord2_in, uint32_t index_in)
      : chord2(chord2_in), index(index_in) {}
  double chord2;
  uint32_t index;
};

class NearestGrid {
 public:
  // A grid over `points`, each known from now on by its index in them.
  // Its cells are sized so that each holds about four points: over the
  // table's 337, 100,000 queries took 0.55 s against 0.64 s with one
  // point a cell and 0.53 s with eight, which grow too large for a list of
  // thousands.
  explicit NearestGrid(std::span<const GridPoint> points);

  // The indices, in increasing order, of every point whose group is in
  // `groups` (bit g for group g), other than `excluded` (an index, or -1
  // for none), that could be among the `count` such points nearest to
  // `from` on `model`: a set that holds the `count` nearest whatever order
  // `model`'s arithmetic gives near ties (within its margin of error). All
  // of them when fewer match. `from` may be any position, poles and both
  // sides of the antimeridian included. `sphere_margin` is a parameter for
  // the tests.
  std::vector<uint32_t> Candidates(
      GeoPosition from, size_t count, Model model, uint8_t groups,
      long excluded = -1,
      double sphere_margin = kNearestSphereMarginDegrees) const;

  // The same into `found` (its memory kept from call to call), with each
  // one's squared chord, nearest first (equal chords by index).
  void Candidates(GeoPosition from, size_t count, Model model, uint8_t groups,
                  long excluded, std::vector<GridCandidate>& found,
                  double sphere_margin = kNearestSphereMarginDegrees) const;

  // The least distance in kilometres `model` can give a point at squared
  // chord `chord2` from the query (as a GridCandidate has it), by the same
  // bounds: a point whose least exceeds a distance measured to another
  // cannot be nearer than that one, nor tie with it.
  static double LeastKilometers(
      Model model, double chord2,
      double sphere_margin = kNearestSphereMarginDegrees);

  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    double x, y, z;  // the unit vector of the position
    uint32_t index;
    uint8_t group;
  };
  size_t Cell(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) +
           static_cast<size_t>(column);
  }

  int rows_ = 1;                      // bands of latitude, south first
  int columns_ = 2;                   // of longitude, from -180 east
  double degrees_ = 90;               // a cell's side in either
  std::vector<uint32_t> cell_start_;  // into entries_, one past the last
  std::vector<Entry> entries_;        // by cell
  CellCounts counts_;                 // of entries_, by cell
};

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_NEAREST_GRID_H_
