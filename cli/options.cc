#include "cli/options.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "formats/number_text.h"
#include "places/city_resolver.h"

namespace airdist {
namespace {

enum OptionCode : int {
  kFormatOption = 256,
  kBatchOption,
  kListOption,
  kHelpOption,
  kVersionOption,
  kModelOption,
  kCourseOption,
  kPointsOption,
  kExplainOption,
  kDirectOption,
  kDecimalsOption,
  kStepOption,
};

constexpr option kLongOptions[] = {
    {"format", required_argument, nullptr, kFormatOption},
    {"batch", optional_argument, nullptr, kBatchOption},
    {"list", optional_argument, nullptr, kListOption},
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {"model", required_argument, nullptr, kModelOption},
    {"course", no_argument, nullptr, kCourseOption},
    {"points", required_argument, nullptr, kPointsOption},
    {"explain", no_argument, nullptr, kExplainOption},
    {"direct", no_argument, nullptr, kDirectOption},
    {"decimals", required_argument, nullptr, kDecimalsOption},
    {"step", required_argument, nullptr, kStepOption},
    {nullptr, 0, nullptr, 0},
};

// The short forms of the common ones; the leading ':' has a missing value
// reported apart. -b and -l take no value of their own (FILE and PREFIX
// are operands), so that they bundle with the others: -bfcsv.
constexpr char kShortOptions[] = ":f:m:blhV";

bool ParseFormat(std::string_view name, Format* format) {
  if (name == "text") {
    *format = Format::kText;
  } else if (name == "csv") {
    *format = Format::kCsv;
  } else if (name == "json") {
    *format = Format::kJson;
  } else if (name == "geojson") {
    *format = Format::kGeoJson;
  } else if (name == "svg") {
    *format = Format::kSvg;
  } else {
    return false;
  }
  return true;
}

bool ParseModel(std::string_view name, Model* model) {
  if (name == "sphere") {
    *model = Model::kSphere;
  } else if (name == "wgs84") {
    *model = Model::kWgs84;
  } else {
    return false;
  }
  return true;
}

// A whole number from `least` to `most` in decimal digits only, leading
// zeros allowed (as printf's %03d writes them): no sign, no blank.
bool ParseWhole(std::string_view text, int least, int most, int* number) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  int value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (value < least || value > most) return false;
  *number = value;
  return true;
}

// A distance in kilometres from kShortestStep up, as a plain decimal
// number: digits with at most one '.', no sign, no exponent.
bool ParseStep(std::string_view text, double* kilometers) {
  const size_t point = text.find('.');
  const std::string_view digits = "0123456789";
  if (text.find_first_not_of(".0123456789") != std::string_view::npos ||
      text.find_first_of(digits) == std::string_view::npos ||
      (point != std::string_view::npos &&
       text.find('.', point + 1) != std::string_view::npos)) {
    return false;
  }
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (!(value >= kShortestStep)) return false;
  *kilometers = value;
  return true;
}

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

// Checks the operands against the mode and moves them into `options`.
std::string TakeOperands(std::vector<std::string> operands, bool file_given,
                         Options& options) {
  switch (options.mode) {
    case Mode::kRoute:
      if (options.explain && operands.size() != 2) {
        return "--explain takes one pair of cities";
      }
      if (operands.empty()) return "no cities given";
      if (operands.size() == 1) return "one city alone; give two or more";
      options.cities = std::move(operands);
      return "";
    case Mode::kDirect:
      if (operands.size() != 3) return "--direct takes PLACE COURSE DISTANCE";
      options.cities = std::move(operands);
      return "";
    case Mode::kBatch:
      if (operands.size() + (file_given ? 1 : 0) > 1) {
        return "--batch reads one file";
      }
      if (!operands.empty()) options.file = operands.front();
      return "";
    case Mode::kList:
      if (operands.size() + (file_given ? 1 : 0) > 1) {
        return "--list takes one prefix";
      }
      if (!operands.empty()) options.prefix = operands.front();
      return "";
    case Mode::kHelp:
    case Mode::kVersion:
      break;
  }
  return "";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  // getopt_long may permute the vector it is given: it gets copies. A
  // negative number ("-33.9,151.2", "-90") is no option: getopt_long sees
  // it without its '-', which goes back on once it is an operand.
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  std::vector<const char*> negative;
  std::string program = "airdist";
  argv.push_back(program.data());
  for (std::string& arg : copies) {
    const bool is_negative =
        arg.size() >= 2 && arg[0] == '-' &&
        ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
    argv.push_back(arg.data() + (is_negative ? 1 : 0));
    if (is_negative) negative.push_back(argv.back());
  }
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size() - 1);

  ParsedOptions parsed;
  Options& options = parsed.options;
  bool batch = false;
  bool list = false;
  bool direct = false;
  bool model_given = false;
  bool value_given = false;
  bool decimals_given = false;
  Mode asked = Mode::kRoute;  // kHelp or kVersion once asked for
  optind = 0;                 // a fresh scan, whatever ran before
  opterr = 0;                 // the messages are ours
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
      case kFormatOption:
        if (!ParseFormat(optarg, &options.format)) {
          parsed.usage_error = "unknown format " + QuotedForMessage(optarg) +
                               "; use text, csv, json, geojson or svg";
          return parsed;
        }
        break;
      case 'm':
      case kModelOption:
        if (!ParseModel(optarg, &options.model)) {
          parsed.usage_error = "unknown model " + QuotedForMessage(optarg) +
                               "; use sphere or wgs84";
          return parsed;
        }
        model_given = true;
        break;
      case kPointsOption:
        if (!ParseWhole(optarg, 2, kMostPoints, &options.points)) {
          parsed.usage_error = "--points takes a whole number from 2 to " +
                               std::to_string(kMostPoints) + ", not " +
                               QuotedForMessage(optarg);
          return parsed;
        }
        break;
      case kDecimalsOption:
        if (!ParseWhole(optarg, 0, kMostDecimals, &options.decimals)) {
          parsed.usage_error = "--decimals takes a whole number from 0 to " +
                               std::to_string(kMostDecimals) + ", not " +
                               QuotedForMessage(optarg);
          return parsed;
        }
        decimals_given = true;
        break;
      case kStepOption:
        if (!ParseStep(optarg, &options.step_kilometers)) {
          parsed.usage_error =
              "--step takes kilometres, 0.25 or more, as "
              "500 or 12.5, not " +
              QuotedForMessage(optarg);
          return parsed;
        }
        break;
      case kCourseOption:
        options.course = true;
        break;
      case kExplainOption:
        options.explain = true;
        break;
      case kDirectOption:
        direct = true;
        break;
      case 'b':
      case 'l':
      case kBatchOption:
      case kListOption: {
        const bool is_batch = code == 'b' || code == kBatchOption;
        // A second would have its file or prefix win or be lost unseen.
        if (is_batch ? batch : list) {
          parsed.usage_error =
              std::string(is_batch ? "--batch" : "--list") + " given twice";
          return parsed;
        }
        (is_batch ? batch : list) = true;
        if (optarg != nullptr) {
          value_given = true;
          (is_batch ? options.file : options.prefix) = optarg;
        }
        break;
      }
      // The first of them wins, once the rest of the line has been read:
      // a bad option or value is a usage error wherever it stands.
      case 'h':
      case kHelpOption:
        if (asked == Mode::kRoute) asked = Mode::kHelp;
        break;
      case 'V':
      case kVersionOption:
        if (asked == Mode::kRoute) asked = Mode::kVersion;
        break;
      case ':':
        parsed.usage_error = "option " +
                             QuotedForMessage(Written(optopt, last_read())) +
                             " needs a value";
        return parsed;
      default:  // '?'
        parsed.usage_error = UnknownOption(optopt, last_read());
        return parsed;
    }
  }
  // Help and the version ask for nothing else: what goes with what, and
  // the operands, are not looked at.
  if (asked != Mode::kRoute) {
    options.mode = asked;
    return parsed;
  }
  if (batch && list) {
    parsed.usage_error = "--batch and --list cannot be used together";
    return parsed;
  }
  if (direct && (batch || list || options.explain)) {
    parsed.usage_error =
        "--direct cannot be used with --" + std::string(batch  ? "batch"
                                                        : list ? "list"
                                                               : "explain");
    return parsed;
  }
  if (direct && options.format == Format::kSvg) {
    parsed.usage_error = "--direct writes text, csv, json or geojson, not svg";
    return parsed;
  }
  // Its text, csv and json have no points, as its svg has no map.
  if (direct && (options.points != 0 || options.step_kilometers > 0) &&
      options.format != Format::kGeoJson) {
    parsed.usage_error = "--direct draws its points only in geojson";
    return parsed;
  }
  if (options.explain && (batch || list)) {
    parsed.usage_error = "--explain takes one pair of cities, not --" +
                         std::string(batch ? "batch" : "list");
    return parsed;
  }
  // Two spacings of the points: the one given last would win unseen.
  if (options.points != 0 && options.step_kilometers > 0) {
    parsed.usage_error = "--points and --step cannot be used together";
    return parsed;
  }
  if (options.explain && (options.format != Format::kText ||
                          options.points != 0 || options.step_kilometers > 0)) {
    parsed.usage_error = std::string("--explain writes plain text; drop --") +
                         (options.points != 0           ? "points"
                          : options.step_kilometers > 0 ? "step"
                                                        : "format");
    return parsed;
  }
  if (options.explain && decimals_given) {
    parsed.usage_error = "--explain writes its own decimals; drop --decimals";
    return parsed;
  }
  // The explanation sets both models side by side and has no courses.
  if (options.explain && (model_given || options.course)) {
    parsed.usage_error =
        std::string(
            "--explain compares both models and gives no courses; "
            "drop --") +
        (model_given ? "model" : "course");
    return parsed;
  }
  if (batch) options.mode = Mode::kBatch;
  if (list) options.mode = Mode::kList;
  if (direct) options.mode = Mode::kDirect;
  std::vector<std::string> operands;
  for (auto arg = argv.begin() + optind; arg + 1 < argv.end(); ++arg) {
    const bool was_negative =
        std::find(negative.begin(), negative.end(), *arg) != negative.end();
    operands.push_back((was_negative ? "-" : "") + std::string(*arg));
  }
  parsed.usage_error = TakeOperands(std::move(operands), value_given, options);
  return parsed;
}

}  // namespace airdist
