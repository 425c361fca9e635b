#include "cli/near_command.h"

#include <memory>
#include <string_view>
#include <vector>

#include "cli/batch_records.h"
#include "cli/command_line.h"
#include "cli/fast_near.h"
#include "cli/format_table.h"
#include "cli/line_reader.h"
#include "distance/model.h"
#include "places/near_places.h"
#include "places/place.h"

namespace airdist {
namespace {

class Near {
 public:
  Near(const Options& options, const NearTools& tools)
      : options_(options),
        tools_(tools),
        places_(PlacesOfKinds(tools.table, options.near_kinds)),
        reader_(tools.table, tools.resolver) {}

  // Place `i` of the list as the meter prepares a destination, made on
  // its first leg: a batch of queries meets the same thousands of
  // airports again and again, past what the meter's own caches keep.
  const SphereCity& PreparedPlace(uint32_t i) {
    if (prepared_.empty()) {
      prepared_.resize(places_.places().size());
      made_.resize(places_.places().size());
    }
    if (!made_[i]) {
      prepared_[i] = tools_.meter.PrepareDestination(places_.places()[i].place);
      made_[i] = 1;
    }
    return prepared_[i];
  }

  // The legs from `from` to its nearest, each numbered `line`.
  void Answer(const CityRecord& from, long line, LegWriter& writer) {
    const std::vector<NearPlace>& list = places_.places();
    const Model model = options_.model;
    // Ranked by the figures the legs print, so that the order is theirs.
    const auto measure = [&](uint32_t i) {
      Leg leg;
      if (options_.model == Model::kSphere) {
        tools_.meter.MeasureToPrepared(from, list[i].place, PreparedPlace(i),
                                       leg);
      } else {
        leg = tools_.meter.Measure(from, list[i].place);
      }
      return leg;
    };
    const auto kilometers = [](const Leg& leg) {
      return leg.figures.kilometers;
    };
    for (Leg& leg :
         places_.Nearest(from, static_cast<size_t>(options_.near_count), model,
                         options_.near_kinds, measure, kilometers)) {
      leg.line = line;
      writer.WriteLeg(leg);
    }
  }

  int Run(InputStream& in, OutputStream& out, const std::string& source) {
    LegLayout layout = tools_.layout;
    layout.course = true;
    layout.lines = options_.near_batch;
    const std::unique_ptr<LegWriter> writer =
        MakeLegWriter(options_.format, out, layout);
    std::unique_ptr<FastNear> fast;
    if (tools_.path == BatchPath::kFast && FastNear::Covers(options_)) {
      fast = std::make_unique<FastNear>(
          places_, tools_.meter, tools_.angles, options_.decimals,
          RowOf(options_.format).make_fast_rows(out, options_.decimals));
    }
    if (!options_.near_batch) {
      const PlaceReading reading = reader_.Read(options_.cities.front());
      if (!reading.status.ok()) {
        tools_.error(reading.status.message());
        return reading.status.exit_status();
      }
      writer->Begin();
      Answer(reading.place, 0, *writer);
      writer->End();
      return kStatusDone;
    }
    int status = kStatusDone;
    writer->Begin();
    LineReader lines(in, [&out] { out.Flush(); });
    BatchRecords records(lines);
    BatchRecords::Record record;
    std::string place;
    while (!out.failed() && records.Next(&record)) {
      Status read = record.status;
      PlaceReading reading;
      if (read.ok()) {
        place.clear();
        const std::vector<std::string_view>& fields = records.fields();
        for (size_t i = 0; i < fields.size(); ++i) {
          if (i > 0) place += ',';
          place += fields[i];
        }
        reading = reader_.Read(place);
        read = reading.status;
      }
      if (!read.ok()) {
        const std::string message =
            "line " + std::to_string(record.number) + ": " + read.message();
        tools_.error(message);
        writer->WriteError(record.number, read.message());
        status = kStatusFailed;
        continue;
      }
      if (fast != nullptr &&
          fast->Answer(reading.place, static_cast<size_t>(options_.near_count),
                       options_.near_kinds, record.number, *writer)) {
        continue;
      }
      Answer(reading.place, record.number, *writer);
    }
    if (const Status read = lines.status(); !read.ok()) {
      tools_.error("cannot read " + source + ": " + read.message());
      status = read.exit_status();
    }
    writer->End();
    return status;
  }

 private:
  const Options& options_;
  const NearTools& tools_;
  const NearPlaces places_;
  PlaceReader reader_;
  std::vector<SphereCity> prepared_;  // by list index, for PreparedPlace
  std::vector<uint8_t> made_;         // 1 where prepared_ holds it
};

}  // namespace

int RunNear(const Options& options, const NearTools& tools, InputStream& in,
            OutputStream& out, const std::string& source) {
  return Near(options, tools).Run(in, out, source);
}

}  // namespace airdist
