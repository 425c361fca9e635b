#include "cli/command_line.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cities/city_table.h"
#include "cli/batch_command.h"
#include "cli/direct_command.h"
#include "cli/format_table.h"
#include "cli/list_command.h"
#include "cli/matrix_command.h"
#include "cli/near_command.h"
#include "cli/options.h"
#include "cli/usage_text.h"
#include "cli/version_text.h"
#include "distance/sphere.h"
#include "formats/leg.h"
#include "formats/number_text.h"
#include "formats/writers.h"
#include "places/airport_place.h"
#include "places/city_resolver.h"
#include "places/place.h"
#include "reports/direct_format.h"
#include "reports/explain_format.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

class CommandLine {
 public:
  CommandLine(const Options& options, CommandLineIo& io, BatchPath batch_path)
      : options_(options),
        io_(io),
        batch_path_(batch_path),
        table_(LoadBuiltInCities().table),
        angles_(ComputeAngleConstants()),
        resolver_(table_),
        layout_{
            options.course, options.points != 0 || options.step_kilometers > 0,
            false,          options.decimals,
            options.units,  options.line_given},
        meter_(table_, angles_, options.model, PointsPerLeg(options),
               options.step_kilometers, options.decimals, TrackOf(options),
               PathOf(options)) {}

  int Run() {
    switch (options_.mode) {
      case Mode::kBatch:
        return Batch();
      case Mode::kList:
        return List();
      case Mode::kAirports:
        return Airports();
      case Mode::kDirect:
        return Direct();
      case Mode::kMatrix:
        return Matrix();
      case Mode::kNear:
        return Near();
      case Mode::kRoute:
      case Mode::kHelp:
      case Mode::kVersion:
        break;
    }
    return Route();
  }

 private:
  static int PointsPerLeg(const Options& options) {
    if (options.points == 0 && RowOf(options.format).draws_lines) {
      return kGeoJsonPoints;
    }
    return options.points;
  }

  // A route's few legs by the extended arithmetic alone (LegMeter::Path):
  // a one-shot then reads none of the double arc cosine's and arctangent's
  // tables, two pages of the image fewer to fault in.
  static LegMeter::Path PathOf(const Options& options) {
    return options.mode == Mode::kRoute ? LegMeter::Path::kExtendedOnly
                                        : LegMeter::Path::kDoubleFirst;
  }

  static Track TrackOf(const Options& options) {
    return {options.line, options.line_given, options.format == Format::kText};
  }

  void Error(const std::string& message) {
    io_.err.Write("airdist: " + message + "\n");
    io_.err.Flush();
  }

  int Route() {
    std::vector<CityRecord> places;
    places.reserve(options_.cities.size());
    int status = kStatusDone;
    for (const std::string& city : options_.cities) {
      PlaceReading reading = ReadPlace(table_, resolver_, city);
      if (!reading.status.ok()) {
        Error(reading.status.message());
        status = reading.status.exit_status();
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
      Text text = ExplanationText(places[0], places[1], angles_,
                                  options_.line == LineKind::kRhumb);
      for (size_t i = 0; i < 2; ++i) {
        if (const auto other =
                OtherReading(TrimBlanks(options_.cities[i]), places[i])) {
          text += *other + "\n";
        }
      }
      io_.out.Write(text);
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

  // The batch's input, standard input or the file (kept in `file`);
  // nullptr, said, when the file does not open. `source` names it.
  InputStream* BatchInput(std::unique_ptr<InputStream>& file,
                          std::string& source) {
    source = "standard input";
    if (options_.file == "-") return &io_.in;
    std::string error;
    file = io_.files.Open(options_.file, &error);
    source = QuotedForMessage(options_.file);
    if (file == nullptr) Error("cannot open " + source + ": " + error);
    return file.get();
  }

  int Near() {
    std::unique_ptr<InputStream> file;
    std::string source = "standard input";
    InputStream* in = &io_.in;
    if (options_.near_batch) {
      in = BatchInput(file, source);
      if (in == nullptr) return kStatusFailed;
    }
    const NearTools tools{
        table_,     resolver_, angles_,
        meter_,     layout_,   [this](const std::string& m) { Error(m); },
        batch_path_};
    return RunNear(options_, tools, *in, io_.out, source);
  }

  int Batch() {
    std::unique_ptr<InputStream> file;
    std::string source;
    InputStream* const in = BatchInput(file, source);
    if (in == nullptr) return kStatusFailed;
    const BatchTools tools{
        table_,     resolver_,     meter_,
        layout_,    batch_places_, [this](const std::string& m) { Error(m); },
        batch_path_};
    return RunBatch(options_, tools, *in, io_.out, source);
  }

  int Matrix() {
    std::unique_ptr<InputStream> file;
    std::string source;
    InputStream* const in =
        options_.matrix_from_batch ? BatchInput(file, source) : nullptr;
    if (options_.matrix_from_batch && in == nullptr) return kStatusFailed;
    const MatrixPlaces read = ReadMatrixPlaces(
        options_.cities, in, source, table_, resolver_, batch_places_);
    for (const std::string& message : read.messages) Error(message);
    // No table when a place is missing: its rows would shift unseen.
    if (!read.status.ok()) return read.status.exit_status();
    WriteMatrix(options_, read.places, meter_, io_.out);
    return kStatusDone;
  }

  int Direct() {
    return RunDirect(
        options_, PointsPerLeg(options_), TrackOf(options_), table_, resolver_,
        angles_, [this](const std::string& m) { Error(m); }, io_.out);
  }

  int List() {
    return RunList(
        options_.prefix, options_.format, resolver_, table_,
        [this](const std::string& m) { Error(m); }, io_.out);
  }

  int Airports() {
    return RunAirports(
        options_.prefix, options_.format,
        [this](const std::string& m) { Error(m); }, io_.out);
  }

  const Options& options_;
  CommandLineIo& io_;
  BatchPath batch_path_;
  const CityTable& table_;
  AngleConstants angles_;
  CityResolver resolver_;
  LegLayout layout_;
  PlaceReader batch_places_{table_, resolver_};  // a batch's, kept
  // Last: the end of its cache, untouched by a one-shot, ends the object.
  LegMeter meter_;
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

int RunCommandLine(const std::vector<std::string>& args, CommandLineIo& io,
                   MessageCharset charset, BatchPath batch_path) {
  const MessageCharsetScope messages(charset);
  ResetArithmetic();
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.status.ok()) {
    io.err.Write("airdist: " + parsed.status.message() +
                 "\nTry 'airdist --help'.\n");
    return Finish(io, parsed.status.exit_status());
  }
  switch (parsed.options.mode) {
    case Mode::kHelp:
      io.out.Write(kUsageText);
      return Finish(io, kStatusDone);
    case Mode::kVersion:
      io.out.Write(kVersionText);
      return Finish(io, kStatusDone);
    default:
      break;
  }
  int status = kStatusFailed;
  try {
    // On the heap: the meter's cache of every city's preparation (16 KiB)
    // on the stack put the frames below it pages further down, each page
    // a fault for a one-shot.
    status =
        std::make_unique<CommandLine>(parsed.options, io, batch_path)->Run();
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
