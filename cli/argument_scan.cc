#include "cli/argument_scan.h"

#include <getopt.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/format_table.h"
#include "cli/option_values.h"
#include "formats/number_text.h"
#include "places/city_resolver.h"

namespace airdist {
namespace {

enum OptionCode : int {
  kFormatOption = 256,
  kBatchOption,
  kListOption,
  kAirportsOption,
  kHelpOption,
  kVersionOption,
  kModelOption,
  kCourseOption,
  kPointsOption,
  kExplainOption,
  kDirectOption,
  kDecimalsOption,
  kStepOption,
  kMatrixOption,
  kUnitsOption,
  kNearOption,
  kCountOption,
  kKindOption,
  kLineOption,
};

constexpr option kLongOptions[] = {
    {"format", required_argument, nullptr, kFormatOption},
    {"batch", optional_argument, nullptr, kBatchOption},
    {"list", optional_argument, nullptr, kListOption},
    {"airports", optional_argument, nullptr, kAirportsOption},
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {"model", required_argument, nullptr, kModelOption},
    {"course", no_argument, nullptr, kCourseOption},
    {"points", required_argument, nullptr, kPointsOption},
    {"explain", no_argument, nullptr, kExplainOption},
    {"direct", no_argument, nullptr, kDirectOption},
    {"decimals", required_argument, nullptr, kDecimalsOption},
    {"step", required_argument, nullptr, kStepOption},
    {"matrix", no_argument, nullptr, kMatrixOption},
    {"units", required_argument, nullptr, kUnitsOption},
    {"near", no_argument, nullptr, kNearOption},
    {"count", required_argument, nullptr, kCountOption},
    {"kind", required_argument, nullptr, kKindOption},
    {"line", required_argument, nullptr, kLineOption},
    {nullptr, 0, nullptr, 0},
};

// The short forms of the common ones; the leading ':' has a missing value
// reported apart. -b and -l take no value of their own (FILE and PREFIX
// are operands), so that they bundle with the others: -bfcsv.
constexpr char kShortOptions[] = ":f:m:blhV";

// The option as written, without "=value".
std::string OptionName(const char* written) {
  std::string name = written;
  return name.substr(0, name.find('='));
}

// The option getopt_long stopped at, for a message: a short one by its
// letter (`code`), a long one as written.
std::string Written(int code, const char* written) {
  if (code > 0 && code < kFormatOption) {
    return "-" + std::string(1, static_cast<char>(code));
  }
  return OptionName(written);
}

// What is wrong with the option getopt_long turned down: `code` is the
// option's own code when it was given a value it does not take, the
// letter of an unknown short option, or 0 for an unknown long one.
std::string UnknownOption(int code, const char* written) {
  if (code >= kFormatOption) {
    return "option " + QuotedForMessage(OptionName(written)) +
           " takes no value";
  }
  return "unknown option " + QuotedForMessage(Written(code, written));
}

}  // namespace

Scan ScanArguments(const std::vector<std::string>& args) {
  // getopt_long permutes the pointers it is given, never the text they
  // point to: the pointers are a vector of ours, the text stays the
  // caller's, uncopied. A negative number ("-33.9,151.2", "-90") is no
  // option: getopt_long sees it without its '-', which goes back on once
  // it is an operand.
  std::vector<char*> argv;
  argv.reserve(args.size() + 2);  // one block, not one per doubling
  std::vector<const char*> negative;
  std::string program = "airdist";
  argv.push_back(program.data());
  for (const std::string& arg : args) {
    const bool is_negative =
        arg.size() >= 2 && arg[0] == '-' &&
        ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
    argv.push_back(const_cast<char*>(arg.data()) + (is_negative ? 1 : 0));
    if (is_negative) negative.push_back(argv.back());
  }
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size() - 1);

  Scan scan;
  Options& options = scan.options;
  OptionsSeen& seen = scan.seen;
  optind = 0;  // a fresh scan, whatever ran before
  opterr = 0;  // the messages are ours
  // The element getopt_long has just read.
  const auto last_read = [&argv] {
    return argv[static_cast<size_t>(optind - 1)];
  };
  for (;;) {
    const int code =
        getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr);
    if (code == -1) break;
    switch (code) {
      case 'f':
      case kFormatOption: {
        const FormatRow* row = FindFormat(optarg);
        if (row == nullptr) {
          scan.status =
              Status::Usage("unknown format " + QuotedForMessage(optarg) +
                            "; use " + FormatNames());
          return scan;
        }
        options.format = row->format;
        break;
      }
      case 'm':
      case kModelOption:
        if (!ParseModel(optarg, &options.model)) {
          scan.status =
              Status::Usage("unknown model " + QuotedForMessage(optarg) +
                            "; use sphere or wgs84");
          return scan;
        }
        seen.model = true;
        break;
      case kLineOption:
        if (!ParseLine(optarg, &options.line)) {
          scan.status =
              Status::Usage("unknown line " + QuotedForMessage(optarg) +
                            "; use great-circle or rhumb");
          return scan;
        }
        options.line_given = true;
        seen.rhumb = options.line == LineKind::kRhumb;
        break;
      case kPointsOption:
        if (!ParseWhole(optarg, 2, kMostPoints, &options.points)) {
          scan.status =
              Status::Usage("--points takes a whole number from 2 to " +
                            std::to_string(kMostPoints) + ", not " +
                            QuotedForMessage(optarg));
          return scan;
        }
        break;
      case kDecimalsOption:
        if (!ParseWhole(optarg, 0, kMostDecimals, &options.decimals)) {
          scan.status =
              Status::Usage("--decimals takes a whole number from 0 to " +
                            std::to_string(kMostDecimals) + ", not " +
                            QuotedForMessage(optarg));
          return scan;
        }
        seen.decimals = true;
        break;
      case kStepOption:
        if (!ParseStepLength(
                optarg,
                {kShortestStepMiles, kShortestStepNauticalMiles, kShortestStep},
                &scan.step)) {
          scan.status = Status::Usage(
              "--step takes kilometres, 0.25 or more, as "
              "500 or 12.5 (or 0.16mi, 0.14nmi or more), not " +
              QuotedForMessage(optarg));
          return scan;
        }
        break;
      case kUnitsOption: {
        UnitsReading units = ReadUnits(optarg);
        if (!units.status.ok()) {
          scan.status = Status::Usage("--units " + units.status.message());
          return scan;
        }
        options.units = units.units;
        options.units_given = true;
        break;
      }
      case kMatrixOption:
        seen.matrix = true;
        break;
      case kNearOption:
        seen.near = true;
        break;
      case kCountOption:
        if (!ParseWhole(optarg, 1, kMostNear, &options.near_count)) {
          scan.status = Status::Usage(
              "--count takes a whole number from 1 to " +
              std::to_string(kMostNear) + ", not " + QuotedForMessage(optarg));
          return scan;
        }
        seen.count = true;
        break;
      case kKindOption:
        if (!ParseKinds(optarg, &options.near_kinds)) {
          scan.status =
              Status::Usage("unknown kind " + QuotedForMessage(optarg) +
                            "; use airports, cities or all");
          return scan;
        }
        seen.count = true;
        break;
      case kCourseOption:
        options.course = true;
        break;
      case kExplainOption:
        options.explain = true;
        break;
      case kDirectOption:
        seen.direct = true;
        break;
      case 'b':
      case 'l':
      case kBatchOption:
      case kListOption: {
        const bool is_batch = code == 'b' || code == kBatchOption;
        bool& given = is_batch ? seen.batch : seen.list;
        // A second would have its file or prefix win or be lost unseen.
        if (given) {
          scan.status = Status::Usage(
              std::string(is_batch ? "--batch" : "--list") + " given twice");
          return scan;
        }
        given = true;
        if (optarg != nullptr) {
          scan.value_given = true;
          (is_batch ? options.file : options.prefix) = optarg;
        }
        break;
      }
      case kAirportsOption:
        if (seen.airports) {
          scan.status = Status::Usage("--airports given twice");
          return scan;
        }
        seen.airports = true;
        if (optarg != nullptr) {
          scan.value_given = true;
          options.prefix = optarg;
        }
        break;
      // The first of them wins, once the rest of the line has been read:
      // a bad option or value is a usage error wherever it stands.
      case 'h':
      case kHelpOption:
        if (scan.asked == Mode::kRoute) scan.asked = Mode::kHelp;
        break;
      case 'V':
      case kVersionOption:
        if (scan.asked == Mode::kRoute) scan.asked = Mode::kVersion;
        break;
      case ':':
        scan.status = Status::Usage(
            "option " + QuotedForMessage(Written(optopt, last_read())) +
            " needs a value");
        return scan;
      default:  // '?'
        scan.status = Status::Usage(UnknownOption(optopt, last_read()));
        return scan;
    }
  }
  // Those the rules read from the values themselves: the last of a
  // repeated option counts.
  seen.explain = options.explain;
  seen.points = options.points != 0;
  seen.step = scan.step.value > 0;
  seen.units = options.units_given ? options.units.size() : 0;
  seen.course = options.course;
  seen.format = options.format;
  scan.operands.reserve(argv.size() - 1 - static_cast<size_t>(optind));
  for (auto arg = argv.begin() + optind; arg + 1 < argv.end(); ++arg) {
    const bool was_negative =
        std::find(negative.begin(), negative.end(), *arg) != negative.end();
    scan.operands.push_back((was_negative ? "-" : "") + std::string(*arg));
  }
  return scan;
}

}  // namespace airdist
