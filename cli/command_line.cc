#include "cli/command_line.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cities/city_table.h"
#include "cli/city_resolver.h"
#include "cli/direct_command.h"
#include "cli/direct_format.h"
#include "cli/csv_record.h"
#include "cli/explain_format.h"
#include "cli/leg.h"
#include "cli/line_reader.h"
#include "cli/number_text.h"
#include "cli/options.h"
#include "cli/usage_text.h"
#include "cli/place.h"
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
               options.step_kilometers, options.decimals),
        layout_{options.course,
                options.points != 0 || options.step_kilometers > 0, false,
                options.decimals} {}

  int Run() {
    switch (options_.mode) {
      case Mode::kBatch:
        return Batch();
      case Mode::kList:
        return List();
      case Mode::kDirect:
        return Direct();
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
    std::vector<CityRecord> places;
    int status = kStatusDone;
    for (const std::string& city : options_.cities) {
      PlaceReading reading = ReadPlace(table_, resolver_, city);
      if (!reading.found) {
        Error(reading.error);
        status = kStatusFailed;
      }
      places.push_back(std::move(reading.place));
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
          ExplanationText(ExplainLeg(places[0], places[1], angles_), angles_));
      return status;
    }
    const std::unique_ptr<LegWriter> writer =
        MakeLegWriter(options_.format, io_.out, layout_);
    writer->Begin();
    RouteTotal total;
    for (size_t i = 0; i + 1 < places.size(); ++i) {
      const Leg leg = meter_.Measure(places[i], places[i + 1]);
      writer->WriteLeg(leg);
      total.Add(leg);
    }
    if (places.size() >= 3) writer->WriteTotal(total);
    writer->End();
    return status;
  }

  // A message about batch line `line`.
  void LineError(const LineReader::Line& line, const std::string& message) {
    Error("line " + std::to_string(line.number) + ": " + message);
  }

  // What an empty field of a line of `count` fields lacks.
  static std::string FieldRole(size_t field, size_t count) {
    if (field == 0) return "origin";
    if (field + 1 == count) return "destination";
    return "city in field " + std::to_string(field + 1);
  }

  // Field `field` of a batch line of `count` fields as a place, added to
  // places_; false after its message, which is also added to `errors`.
  bool BatchPlace(const LineReader::Line& line, std::string_view text,
                  size_t field, size_t count, std::string* errors) {
    PlaceReading reading = batch_places_.Read(text);
    if (reading.found) {
      places_.push_back(std::move(reading.place));
      return true;
    }
    const std::string message = TrimBlanks(text).empty()
                                    ? "no " + FieldRole(field, count)
                                    : reading.error;
    LineError(line, message);
    if (!errors->empty()) *errors += "; ";
    *errors += message;
    return false;
  }

  // The message and the error record of a bad batch line.
  void BadLine(const LineReader::Line& line, const std::string& message,
               LegWriter& writer) {
    LineError(line, message);
    writer.WriteError(line.number, message);
  }

  // The records of one batch line, a pair's leg or a route's legs and
  // total, each carrying the line's number; false when the line is bad.
  // Its fields are CSV's, so a quoted one may hold a comma.
  bool BatchLine(const LineReader::Line& line, LegWriter& writer) {
    if (line.too_long) {
      BadLine(
          line,
          "longer than " + std::to_string(LineReader::kLongestLine) + " bytes",
          writer);
      return false;
    }
    if (!splitter_.Split(line.text)) {
      BadLine(line, splitter_.error(), writer);
      return false;
    }
    const std::vector<std::string_view>& fields = splitter_.fields();
    if (fields.size() < 2) {
      BadLine(line, "expected two or more cities, separated by commas", writer);
      return false;
    }
    std::string errors;  // empty, as on a good line, costs no allocation
    places_.clear();
    for (size_t i = 0; i < fields.size(); ++i) {
      BatchPlace(line, fields[i], i, fields.size(), &errors);
    }
    if (!errors.empty()) {
      writer.WriteError(line.number, errors);
      return false;
    }
    // A route of three or more places ends with its total.
    const bool route = places_.size() >= 3;
    RouteTotal total;
    for (size_t i = 0; i + 1 < places_.size(); ++i) {
      Leg leg = meter_.Measure(places_[i], places_[i + 1]);
      leg.line = line.number;
      writer.WriteLeg(leg);
      if (route) total.Add(leg);
    }
    if (route) writer.WriteTotal(total);
    return true;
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
    LegLayout layout = layout_;
    layout.lines = true;
    const std::unique_ptr<LegWriter> writer =
        MakeLegWriter(options_.format, io_.out, layout);
    writer->Begin();
    LineReader reader(*in, [this] { io_.out.Flush(); });
    LineReader::Line line;
    while (!io_.out.failed() && reader.Next(&line)) {
      // Blank lines and comments answer nothing: they give no record.
      const std::string_view text = TrimBlanks(line.text);
      if (!line.too_long && (text.empty() || text.front() == '#')) continue;
      if (!BatchLine(line, *writer)) status = kStatusFailed;
    }
    if (const std::string failure = reader.failure(); !failure.empty()) {
      Error("cannot read " + source + ": " + failure);
      status = kStatusFailed;
    }
    writer->End();
    return status;
  }

  int Direct() {
    const DirectRequest request =
        ReadDirectRequest(table_, resolver_, options_.cities);
    for (const std::string& error : request.errors) Error(error);
    if (!request.errors.empty()) return kStatusFailed;
    const double step = options_.step_kilometers;
    // The way may be five times an inverse leg's longest: a short step can
    // put more points on it than any leg has.
    if (step > 0) {
      const long double kilometers =
          DirectKilometers(options_.model, request.length);
      if (StepPoints(kilometers, step) > kMostPoints) {
        Error("a point every " + ShortestDecimal(step) + " km along " +
              FixedDecimals(kilometers, 1) + " km is more than " +
              std::to_string(kMostPoints) + " points: give a longer --step");
        return kStatusFailed;
      }
    }
    WriteDirect(
        options_.format,
        MeasureDirect(options_.model, request.place, request.course,
                      request.length, PointsPerLeg(options_), step, angles_),
        options_.decimals, io_.out);
    return kStatusDone;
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
  // A batch line's fields and cities, kept from line to line.
  CsvRecordSplitter splitter_;
  std::vector<CityRecord> places_;  // of the batch line being measured
  const CityTable& table_;
  AngleConstants angles_;
  CityResolver resolver_;
  LegMeter meter_;
  LegLayout layout_;
  PlaceReader batch_places_{table_, resolver_};  // a batch's, kept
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
