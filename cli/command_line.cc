#include "cli/command_line.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "cities/city_table.h"
#include "cli/city_resolver.h"
#include "cli/explain_format.h"
#include "cli/leg.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/writers.h"
#include "distance/explanation.h"
#include "distance/sphere.h"
#include "support/run_time_error.h"

#ifndef AIRDIST_VERSION
#error "AIRDIST_VERSION must be defined by the build"
#endif

namespace airdist {
namespace {

class CommandLine {
 public:
  CommandLine(const Options& options, CommandLineIo& io)
      : options_(options),
        io_(io),
        table_(LoadBuiltInCities().table),
        angles_(ComputeAngleConstants()),
        resolver_(table_),
        meter_(table_, angles_, options.model, PointsPerLeg(options),
               options.step_kilometers),
        layout_{options.course,
                options.points != 0 || options.step_kilometers > 0} {}

  int Run() {
    switch (options_.mode) {
      case Mode::kBatch:
        return Batch();
      case Mode::kList:
        return List();
      case Mode::kRoute:
      case Mode::kHelp:
      case Mode::kVersion:
        break;
    }
    return Route();
  }

 private:
  static int PointsPerLeg(const Options& options) {
    if (options.points == 0 && (options.format == Format::kGeoJson ||
                                options.format == Format::kSvg)) {
      return kGeoJsonPoints;
    }
    return options.points;
  }

  void Error(const std::string& message) {
    io_.err.Write("airdist: " + message + "\n");
    io_.err.Flush();
  }

  int Route() {
    std::vector<int16_t> numbers;
    int status = kStatusDone;
    for (const std::string& city : options_.cities) {
      const Resolution resolved = resolver_.Resolve(city);
      if (resolved.number == 0) {
        Error(resolved.error);
        status = kStatusFailed;
      }
      numbers.push_back(resolved.number);
    }
    if (status != kStatusDone) {
      // Nothing is guessed: the status stays.
      for (const std::string& hint : resolver_.SplitNames(options_.cities)) {
        Error(hint);
      }
      return status;
    }
    if (options_.explain) {
      io_.out.Write(
          ExplanationText(ExplainLeg(table_.Record(numbers[0]),
                                     table_.Record(numbers[1]), angles_),
                          angles_));
      return status;
    }
    const std::unique_ptr<LegWriter> writer =
        MakeLegWriter(options_.format, io_.out, layout_);
    writer->Begin();
    RouteTotal total;
    for (size_t i = 0; i + 1 < numbers.size(); ++i) {
      const Leg leg = meter_.Measure(numbers[i], numbers[i + 1]);
      writer->WriteLeg(leg);
      total.Add(leg);
    }
    if (numbers.size() >= 3) writer->WriteTotal(total);
    writer->End();
    return status;
  }

  // A message about batch line `line`.
  void LineError(const LineReader::Line& line, const std::string& message) {
    Error("line " + std::to_string(line.number) + ": " + message);
  }

  // The CityNumber of one side of a batch line, or 0 after its message.
  int16_t BatchCity(const LineReader::Line& line, std::string_view text,
                    const char* side) {
    text = TrimBlanks(text);
    const Resolution resolved = text.empty()
                                    ? Resolution{0, std::string("no ") + side}
                                    : resolver_.Resolve(text);
    if (resolved.number == 0) LineError(line, resolved.error);
    return resolved.number;
  }

  int Batch() {
    std::unique_ptr<InputStream> file;
    InputStream* in = &io_.in;
    std::string source = "standard input";
    if (options_.file != "-") {
      std::string error;
      file = io_.files.Open(options_.file, &error);
      source = QuotedForMessage(options_.file);
      if (file == nullptr) {
        Error("cannot open " + source + ": " + error);
        return kStatusFailed;
      }
      in = file.get();
    }
    int status = kStatusDone;
    const std::unique_ptr<LegWriter> writer =
        MakeLegWriter(options_.format, io_.out, layout_);
    writer->Begin();
    LineReader reader(*in, [this] { io_.out.Flush(); });
    LineReader::Line line;
    while (!io_.out.failed() && reader.Next(&line)) {
      const std::string_view text = TrimBlanks(line.text);
      if (!line.too_long && (text.empty() || text.front() == '#')) continue;
      const size_t comma = text.find(',');
      if (line.too_long || comma == std::string_view::npos ||
          text.find(',', comma + 1) != std::string_view::npos) {
        LineError(line, line.too_long
                            ? "longer than " +
                                  std::to_string(LineReader::kLongestLine) +
                                  " bytes"
                            : "expected ORIGIN,DESTINATION");
        status = kStatusFailed;
        continue;
      }
      const int16_t origin = BatchCity(line, text.substr(0, comma), "origin");
      const int16_t destination =
          BatchCity(line, text.substr(comma + 1), "destination");
      if (origin == 0 || destination == 0) {
        status = kStatusFailed;
        continue;
      }
      writer->WriteLeg(meter_.Measure(origin, destination));
    }
    if (const std::string failure = reader.failure(); !failure.empty()) {
      Error("cannot read " + source + ": " + failure);
      status = kStatusFailed;
    }
    writer->End();
    return status;
  }

  int List() {
    const std::vector<int16_t> rows = resolver_.WithPrefix(options_.prefix);
    const std::unique_ptr<ListWriter> writer =
        MakeListWriter(options_.format, io_.out);
    writer->Begin();
    for (const int16_t n : rows) writer->WriteCity(table_.Record(n));
    writer->End();
    if (!rows.empty()) return kStatusDone;
    Error("no city begins with " + QuotedForMessage(options_.prefix));
    return kStatusFailed;
  }

  const Options& options_;
  CommandLineIo& io_;
  CityTable table_;
  AngleConstants angles_;
  CityResolver resolver_;
  LegMeter meter_;
  LegLayout layout_;
};

int Finish(CommandLineIo& io, int status) {
  io.out.Flush();
  if (io.out.failed()) {
    io.err.Write("airdist: cannot write standard output: " + io.out.failure() +
                 "\n");
    status = kStatusFailed;
  }
  io.err.Flush();
  return status;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, CommandLineIo& io) {
  ResetArithmetic();
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.usage_error.empty()) {
    io.err.Write("airdist: " + parsed.usage_error +
                 "\nTry 'airdist --help'.\n");
    return Finish(io, kStatusUsage);
  }
  switch (parsed.options.mode) {
    case Mode::kHelp:
      io.out.Write(kUsageText);
      return Finish(io, kStatusDone);
    case Mode::kVersion:
      io.out.Write("airdist " AIRDIST_VERSION "\n");
      return Finish(io, kStatusDone);
    default:
      break;
  }
  int status = kStatusFailed;
  try {
    status = CommandLine(parsed.options, io).Run();
  } catch (const RunTimeError& error) {
    // The arithmetic of the table's cities never faults; should it, the
    // dialogue's report says where.
    io.err.Write("airdist: Error " + std::to_string(error.number) +
                 " at pgm-ctr: " +
                 std::to_string(static_cast<int>(error.position)) + "\n");
  }
  return Finish(io, status);
}

}  // namespace airdist
