#include "cli/batch_command.h"

#include <memory>
#include <string_view>
#include <vector>

#include "cli/batch_places.h"
#include "cli/batch_records.h"
#include "cli/fast_batch.h"
#include "cli/format_table.h"
#include "cli/line_reader.h"
#include "formats/writers.h"

namespace airdist {
namespace {

class BatchCommand {
 public:
  BatchCommand(const Options& options, const BatchTools& tools)
      : options_(options), tools_(tools) {}

  int Run(InputStream& in, OutputStream& out, const std::string& source) {
    int status = kStatusDone;
    LegLayout layout = tools_.layout;
    layout.lines = true;
    const std::unique_ptr<LegWriter> writer =
        MakeLegWriter(options_.format, out, layout);
    writer->Begin();
    std::unique_ptr<FastBatch> fast;
    if (tools_.path == BatchPath::kFast && FastBatch::Covers(options_)) {
      fast = std::make_unique<FastBatch>(
          tools_.table, tools_.resolver, tools_.meter,
          RowOf(options_.format).make_fast_rows(out, options_.decimals));
    }
    LineReader reader(in, [&out] { out.Flush(); });
    BatchRecords records(reader);
    BatchRecords::Record record;
    // Blank lines and comments answer nothing: they give no record.
    while (!out.failed() && records.Next(&record)) {
      if (fast != nullptr && record.status.ok() &&
          fast->Write(record.number, records.fields())) {
        continue;
      }
      if (!Record(record, records.fields(), *writer)) status = kStatusFailed;
    }
    if (const Status read = reader.status(); !read.ok()) {
      tools_.error("cannot read " + source + ": " + read.message());
      status = read.exit_status();
    }
    writer->End();
    return status;
  }

 private:
  // The message and the error record of a bad batch record: one each,
  // however many of its fields fail.
  void BadRecord(long number, const std::string& message, LegWriter& writer) {
    tools_.error("line " + std::to_string(number) + ": " + message);
    writer.WriteError(number, message);
  }

  // The records of one batch record, a pair's leg or a route's legs and
  // total, each carrying the number of its line; false when it is bad.
  bool Record(const BatchRecords::Record& record,
              const std::vector<std::string_view>& fields, LegWriter& writer) {
    if (!record.status.ok()) {
      BadRecord(record.number, record.status.message(), writer);
      return false;
    }
    if (const Status read = ReadBatchPlaces(fields, tools_.places, &places_);
        !read.ok()) {
      BadRecord(record.number, read.message(), writer);
      return false;
    }
    // A route of three or more places ends with its total.
    const bool route = places_.size() >= 3;
    RouteTotal total;
    for (size_t i = 0; i + 1 < places_.size(); ++i) {
      tools_.meter.MeasureInto(places_[i], places_[i + 1], leg_);
      leg_.line = record.number;
      writer.WriteLeg(leg_);
      if (route) total.Add(leg_);
    }
    if (route) writer.WriteTotal(total);
    return true;
  }

  const Options& options_;
  const BatchTools& tools_;
  // The places of the record being measured, kept from record to record.
  std::vector<CityRecord> places_;
  Leg leg_;  // the legs, one at a time, their memory kept
};

}  // namespace

int RunBatch(const Options& options, const BatchTools& tools, InputStream& in,
             OutputStream& out, const std::string& source) {
  return BatchCommand(options, tools).Run(in, out, source);
}

}  // namespace airdist
