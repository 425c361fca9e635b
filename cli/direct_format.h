// What the command line prints about the direct problem: from a place, a
// course and a distance, the place reached and the final course, in the
// text, csv, json and geojson formats.
//
//  text:    FROM LONDON GOING 90.0 FOR 100.0 KILOMETERS:
//           REACHED 51.4756 N    1.4331 E  FINAL COURSE 91.1
//              62.1 STATUTE MILES     54.0 NAUTICAL MILES    100.0 KILOMETERS
//           ("... KILOMETERS ON THE ELLIPSOID:" on WGS84);
//  csv:     a header, then origin_number,origin,course,arc_degrees,
//           statute_miles,nautical_miles,kilometers,reached,
//           reached_latitude,reached_longitude,final_course,model;
//  json:    one object of the same keys, the origin and the reached place
//           as the json format's city objects;
//  geojson: a FeatureCollection of the origin's Point, the reached
//           place's Point, and the path's LineString (a MultiLineString
//           when cut at the antimeridian or a pole) with the json object
//           as its properties and the box of its positions; the
//           collection's box holds them all.
// The reached place is kept as a position is (singles, position_text.h),
// so its name read back as a PLACE is the same stored position; a number
// is written as the other formats write a leg's.
#ifndef AIRDIST_CLI_DIRECT_FORMAT_H_
#define AIRDIST_CLI_DIRECT_FORMAT_H_

#include <array>
#include <vector>

#include "cities/city_table.h"
#include "cli/writers.h"
#include "console/byte_sink.h"
#include "distance/direct.h"
#include "distance/model.h"
#include "distance/path.h"
#include "distance/sphere.h"

namespace airdist {

struct DirectLeg {
  CityRecord origin;
  Model model = Model::kSphere;
  long double course = 0;  // as given, 0 <= course < 360
  Length length;           // as given
  DirectSolution solution;
  CityRecord reached;  // the solution's position as a position's record
  // The length in the units of kDistanceUnits, by the model's factors.
  std::array<long double, kDistanceUnits.size()> in_units{};
  std::vector<PathPoint> path;  // empty unless points were asked for
};

// Solves the direct problem on `model` and fills a DirectLeg; with
// `points` of 2 or more, that many points along the way at equal steps,
// both ends included, each the direct solution for its share of the
// length, so the path goes the way given however far.
DirectLeg MeasureDirect(Model model, const CityRecord& origin,
                        long double course, const Length& length, int points,
                        const AngleConstants& angles);

// Writes `leg` whole in `format` (not svg).
void WriteDirect(Format format, const DirectLeg& leg, ByteSink& sink);

}  // namespace airdist

#endif  // AIRDIST_CLI_DIRECT_FORMAT_H_
