// The text format: the dialogue's own report lines. Per leg
//   THE DISTANCE FROM LONDON TO PARIS IS:
//      211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 KILOMETERS
// ("... TO PARIS ON THE ELLIPSOID IS:" on the ellipsoid), then when asked
//   INITIAL COURSE 149.5  FINAL COURSE 151.3
// (a rhumb line's leg begins "THE RHUMB LINE FROM LONDON TO TOKYO IS:" and
// always goes on with its course, the great circle's distances (on the
// ellipsoid the geodesic's) and how much longer it is:
//   COURSE 87.3 ALL THE WAY
//   THE GREAT CIRCLE IS:
//    5,942.1 STATUTE MILES   5,163.6 NAUTICAL MILES   9,562.9 KILOMETERS
//   THE RHUMB LINE IS 14.2 PERCENT LONGER
// ) and a line for each point along the leg, its number from 1 at the
// origin, its position and its distance from the origin:
//   POINT     2  50.1780 N    1.2109 E     169.8 KILOMETERS
// (in kilometres unless the units chosen leave them out, then in the
// first unit chosen)
// For a route "TOTAL:" and the units line for the sums, each in a field
// widened beyond the picture's eight characters where it needs more, so
// that a long route keeps its commas and its one decimal:
//   TOTAL:
//    103,807.6 STATUTE MILES  90,206.4 NAUTICAL MILES   167,026.7 KILOMETERS
// Per row of the table the number, the name in 16 columns and the coordinates
// with their hemispheres:
//     167  LONDON            51.5000 N    0.0000 E
#ifndef AIRDIST_FORMATS_TEXT_FORMAT_H_
#define AIRDIST_FORMATS_TEXT_FORMAT_H_

#include <array>

#include "formats/writers.h"
#include "places/unit_words.h"

namespace airdist {

// "51.5000 N    0.0000 E" for a position, north and east positive; what
// prints as zero ("0.0000", -0.00004 too) reads as north and east, as on
// the equator and at Greenwich.
Text HemispheresText(const GeoPosition& position);

// How much longer a rhumb line is than the great circle, in percent of
// the great circle's length; 0 for a great circle of 0, and never below 0
// (where the sphere's two arithmetics round the same line apart).
long double RhumbExcessPercent(long double rhumb, long double great_circle);

// The distances go by the dialogue's picture, "#####,.#"; with `decimals`
// other than one its decimals widen or narrow to them ("#####,.###" for
// three, "#####," for none), the rounding the same.

// One distance by the picture.
Text DistanceText(long double value, int decimals = 1);

// The distances of `units`, in their order, by the picture, each with its
// unit: all three (the default) as the dialogue writes them.
Text UnitsLine(const std::array<long double, kDistanceUnits.size()>& values,
               int decimals = 1, const UnitChoice& units = {});

// A sum by the picture, widened by as many integer positions as its digits
// and their commas need; a sum that fits the picture reads as the picture
// gives it. The digits and their rounding are the picture's.
Text SumDistance(long double sum, int decimals = 1);

// The sums of `units` by SumDistance, each with its unit.
Text SumsLine(const std::array<long double, kDistanceUnits.size()>& sums,
              int decimals = 1, const UnitChoice& units = {});

class TextLegWriter : public LegWriter {
 public:
  explicit TextLegWriter(ByteSink& sink, const LegLayout& layout = {})
      : sink_(sink), layout_(layout) {}
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override;

 private:
  ByteSink& sink_;
  LegLayout layout_;
};

class TextListWriter : public ListWriter {
 public:
  explicit TextListWriter(ByteSink& sink) : sink_(sink) {}
  void WriteCity(const CityRecord& city) override;

 private:
  ByteSink& sink_;
};

}  // namespace airdist

#endif  // AIRDIST_FORMATS_TEXT_FORMAT_H_
