// The command line's options and operands, by getopt_long: GNU
// conventions (--opt=value and --opt value; the optional value of --batch
// , --list and --airports only with '=', else the operand is taken; unique
// abbreviations, "--" ends the options, options before or after the
// operands; an argument that begins with '-' and a digit or '.', as a
// southern latitude or a course, is an operand). The common ones have short
// forms: -f FORMAT, -m MODEL (the value joined, -fcsv, or the next word),
// -b, -l, -h and -V, which bundle (-bfcsv); -b and -l take their FILE or
// PREFIX as the operand only. Of a repeated value option the last counts;
// --batch and --list are given once.
#ifndef AIRDIST_CLI_OPTIONS_H_
#define AIRDIST_CLI_OPTIONS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "cli/format_table.h"
#include "distance/model.h"
#include "distance/path.h"
#include "places/near_places.h"
#include "places/unit_words.h"
#include "support/status.h"

namespace airdist {

enum class Mode {
  kRoute,     // CITY CITY [CITY...]
  kBatch,     // --batch [FILE]
  kList,      // --list [PREFIX]
  kAirports,  // --airports [TEXT]
  kDirect,    // --direct PLACE COURSE DISTANCE
  kMatrix,    // --matrix PLACE... or --batch --matrix [FILE]
  kNear,      // --near PLACE, or --batch --near [FILE]
  kHelp,      // --help
  kVersion,   // --version
};

// The points along a leg in the geojson and svg formats unless --points
// or --step says.
inline constexpr int kGeoJsonPoints = 64;
// The shortest --step in kilometres: no leg (at most 20,040 km) then has
// more than kMostPoints points. In miles and nautical miles the shortest
// is the next hundredth up, on both models (0.16 mi is 0.2574 km, 0.14
// nmi 0.2593 km).
inline constexpr double kShortestStep = 0.25;
inline constexpr double kShortestStepMiles = 0.16;
inline constexpr double kShortestStepNauticalMiles = 0.14;
static_assert(20040 / kShortestStep + 2 <= kMostPoints);

struct Options {
  Mode mode = Mode::kRoute;
  Format format = Format::kText;
  Model model = Model::kSphere;
  // The line measured, and whether --line named it (then the csv and json
  // formats name it too).
  LineKind line = LineKind::kGreatCircle;
  bool line_given = false;
  bool course = false;  // the text format's line of courses
  // The points along each leg, 2 to kMostPoints; 0 for none (the geojson
  // and svg formats then take kGeoJsonPoints).
  int points = 0;
  int decimals = 1;  // of distances and courses, 0 to 9
  // Or a point every so many kilometres along each leg, then its
  // destination; 0 for none. At most one of points and step_kilometers
  // is given. A step in miles or nautical miles is turned into kilometres
  // by the model's own factors (as --direct's distance).
  double step_kilometers = 0;
  // The distances written, in order (--units); all three unless given.
  UnitChoice units;
  bool units_given = false;
  // kMatrix: the places come from the batch's file (--batch --matrix)
  // rather than the operands.
  bool matrix_from_batch = false;
  // One pair of cities explained; only with the text format and without
  // --points, --step, --model or --course.
  bool explain = false;
  // kRoute: the cities, two or more. kDirect: the place, the course and
  // the distance, as written. kMatrix: the places, one or more, unless
  // they come from the batch. kBatch: the file, "-" for standard
  // input. kList: the prefix, empty for all rows.
  // kNear: the place, one. kAirports: the text a code, name or city
  // holds, empty for all airports.
  std::vector<std::string> cities;
  std::string file = "-";
  std::string prefix;
  // --near: the places listed for each, 1 to kMostNear; their kinds (bits
  // of NearKind); and whether the places come a line each (--batch).
  int near_count = 5;
  uint8_t near_kinds = kNearEveryKind;
  bool near_batch = false;
};

inline constexpr int kMostNear = 1000;

struct ParsedOptions {
  Options options;
  // Usage for a usage error, its message what follows "airdist: ", before
  // "Try 'airdist --help'.".
  Status status;
};

// Parses `args`, the arguments after the program's name. Every option and
// value is checked wherever it stands; then the first --help or --version
// wins over the rest (what goes with what, and the operands). A whole
// number (--points, --decimals) is decimal digits, leading zeros allowed,
// as --step's digits are. Prints nothing. Uses
// getopt_long's global state, reset on each call; not for two threads.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

}  // namespace airdist

#endif  // AIRDIST_CLI_OPTIONS_H_
