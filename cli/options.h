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

#include <string>
#include <vector>

#include "cli/format_table.h"
#include "distance/model.h"
#include "distance/path.h"
#include "support/status.h"

namespace airdist {

enum class Mode {
  kRoute,     // CITY CITY [CITY...]
  kBatch,     // --batch [FILE]
  kList,      // --list [PREFIX]
  kAirports,  // --airports [TEXT]
  kDirect,    // --direct PLACE COURSE DISTANCE
  kHelp,      // --help
  kVersion,   // --version
};

// The points along a leg in the geojson and svg formats unless --points
// or --step says.
inline constexpr int kGeoJsonPoints = 64;
// The shortest --step in kilometres: no leg (at most 20,040 km) then has
// more than kMostPoints points.
inline constexpr double kShortestStep = 0.25;
static_assert(20040 / kShortestStep + 2 <= kMostPoints);

struct Options {
  Mode mode = Mode::kRoute;
  Format format = Format::kText;
  Model model = Model::kSphere;
  bool course = false;  // the text format's line of courses
  // The points along each leg, 2 to kMostPoints; 0 for none (the geojson
  // and svg formats then take kGeoJsonPoints).
  int points = 0;
  int decimals = 1;  // of distances and courses, 0 to 9
  // Or a point every so many kilometres along each leg, then its
  // destination; 0 for none. At most one of points and step_kilometers
  // is given.
  double step_kilometers = 0;
  // One pair of cities explained; only with the text format and without
  // --points, --step, --model or --course.
  bool explain = false;
  // kRoute: the cities, two or more. kDirect: the place, the course and
  // the distance, as written. kBatch: the file, "-" for standard
  // input. kList: the prefix, empty for all rows. kAirports: the text a
  // code, name or city holds, empty for all airports.
  std::vector<std::string> cities;
  std::string file = "-";
  std::string prefix;
};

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
