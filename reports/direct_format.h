// What the command line prints about the direct problem: from a place, a
// course and a distance, the place reached and the final course, in the
// text, csv, json and geojson formats.
//
//  text:    FROM LONDON GOING 90.0 FOR 100.0 KILOMETERS:
//           REACHED 51.4756 N    1.4331 E  FINAL COURSE 91.1
//              62.1 STATUTE MILES     54.0 NAUTICAL MILES    100.0 KILOMETERS
//           ("... KILOMETERS ON THE ELLIPSOID:" on WGS84, "... KILOMETERS
//           ALONG THE RHUMB LINE:" along one, the two in that order);
//  csv:     a header, then origin_number,origin,course,arc_degrees,
//           statute_miles,nautical_miles,kilometers,reached,
//           reached_latitude,reached_longitude,final_course,model
//           (and track, where the line is named);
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
#ifndef AIRDIST_REPORTS_DIRECT_FORMAT_H_
#define AIRDIST_REPORTS_DIRECT_FORMAT_H_

#include <array>
#include <vector>

#include "cities/city_table.h"
#include "console/byte_sink.h"
#include "distance/direct.h"
#include "distance/model.h"
#include "distance/path.h"
#include "distance/sphere.h"
#include "formats/leg.h"
#include "places/unit_words.h"

namespace airdist {

struct DirectLeg {
  CityRecord origin;
  Model model = Model::kSphere;
  Track track;             // along a rhumb line, the course held all the way
  long double course = 0;  // as given, 0 <= course < 360
  Length length;           // as given
  DirectSolution solution;
  CityRecord reached;  // the solution's position as a position's record
  // The length in the units of kDistanceUnits, by the model's factors.
  std::array<long double, kDistanceUnits.size()> in_units{};
  UnitChoice units;             // those written, in order (text, csv, json)
  std::vector<PathPoint> path;  // empty unless points were asked for
};

// The kilometres `length` is on `model`, by its own factors.
long double DirectKilometers(Model model, const Length& length);

// The points a path of `kilometers` has with a point every
// `step_kilometers` (above 0) from its start, then its end, as the
// inverse problem's --step places them; once past kMostPoints, counted no
// further (kMostPoints + 1).
long StepPoints(long double kilometers, double step_kilometers);

// Solves the direct problem on `model` and fills a DirectLeg; with
// `points` of 2 or more, that many points along the way at equal steps,
// both ends included, each the direct solution for its share of the
// length, so the path goes the way given however far. A `step_kilometers`
// above 0 wins over `points`: a point every step from the origin, then
// the place reached (StepPoints of them, which the caller keeps within
// reason).
// Along a rhumb line (`track`) the solution is SolveRhumbDirect's, which
// the caller has found to reach its end (RhumbDirect::Outcome::kReached).
DirectLeg MeasureDirect(Model model, const CityRecord& origin,
                        long double course, const Length& length, int points,
                        double step_kilometers, const AngleConstants& angles,
                        Track track = {});

// Write `leg` whole, one format each (the svg has none), its courses and
// distances with `decimals` places (0 to 9) as the inverse problem's; the
// arc in degrees keeps its four, the reached place its shortest decimals.
void WriteDirectText(const DirectLeg& leg, int decimals, ByteSink& sink);
void WriteDirectCsv(const DirectLeg& leg, int decimals, ByteSink& sink);
void WriteDirectJson(const DirectLeg& leg, int decimals, ByteSink& sink);
void WriteDirectGeoJson(const DirectLeg& leg, int decimals, ByteSink& sink);

}  // namespace airdist

#endif  // AIRDIST_REPORTS_DIRECT_FORMAT_H_
