/*
 * Reads the places of a distance table, from operands or from a batch's lines, and passes them to
 * the chosen format's writer together with an object that measures a cell when the writer asks for
 * it. Both ways of reading go on past a place that fails, gather a message for each, and drop the
 * places at the end, so the caller gets either the full list with an ok status or messages and no
 * places. The writer asks the same object whether output has failed.
 */
#include "cli/matrix_command.h"

#include <string_view>
#include <utility>

#include "chart/matrix_format.h"
#include "cli/batch_records.h"
#include "cli/format_table.h"
#include "formats/leg_fields.h"
#include "places/unit_words.h"

namespace airdist {
namespace {

// Borrows the meter, the places and the stream, so it must not outlive them; WriteMatrix keeps one
// on the stack for a single table.
class MeteredCells : public MatrixCells {
 public:
  MeteredCells(const LegMeter& meter, std::span<const CityRecord> places,
               size_t unit, const OutputStream& out)
      : meter_(meter), places_(places), unit_(unit), out_(out) {}

  long double Distance(size_t from, size_t to) override {
    // Nothing is kept between calls, so a pair asked for twice is measured twice. Neither index is
    // checked: both must be below the number of places.
    return UnitFigure(meter_.Measure(places_[from], places_[to]).figures,
                      unit_);
  }
  bool Stopped() const override { return out_.failed(); }

 private:
  const LegMeter& meter_;
  std::span<const CityRecord> places_;
  size_t unit_;  // in kDistanceUnits
  const OutputStream& out_;
};

}  // namespace

MatrixPlaces ReadMatrixOperands(const std::vector<std::string>& texts,
                                const CityTable& table,
                                const CityResolver& resolver) {
  MatrixPlaces read;
  for (const std::string& text : texts) {
    PlaceReading reading = ReadPlace(table, resolver, text);
    if (!reading.status.ok()) {
      // The message is taken before the status is moved from.
      read.messages.push_back(reading.status.message());
      read.status = std::move(reading.status);
      continue;
    }
    read.places.push_back(std::move(reading.place));
  }
  if (!read.status.ok()) {
    // The hints need all the texts, those that read as well, since a split name shows only beside
    // its neighbours.
    for (std::string& hint : resolver.SplitNames(texts)) {
      read.messages.push_back(std::move(hint));
    }
    read.places.clear();
  }
  return read;
}

MatrixPlaces ReadMatrixLines(LineReader& reader, PlaceReader& places) {
  MatrixPlaces read;
  BatchRecords records(reader);
  BatchRecords::Record record;
  std::string joined;
  while (records.Next(&record)) {
    // A record that failed by itself, as with an open quote, skips the reading of a place and goes
    // straight to the message.
    Status status = record.status;
    if (status.ok()) {
      const std::vector<std::string_view>& fields = records.fields();
      joined.clear();
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) joined += ',';
        joined += fields[i];
      }
      PlaceReading reading = places.Read(joined);
      if (reading.status.ok()) {
        read.places.push_back(std::move(reading.place));
        continue;
      }
      status = std::move(reading.status);
    }
    read.messages.push_back("line " + std::to_string(record.number) + ": " +
                            status.message());
    read.status = std::move(status);
  }
  if (!read.status.ok()) read.places.clear();
  return read;
}

MatrixPlaces ReadMatrixPlaces(const std::vector<std::string>& texts,
                              InputStream* in, const std::string& source,
                              const CityTable& table,
                              const CityResolver& resolver,
                              PlaceReader& places) {
  if (in == nullptr) return ReadMatrixOperands(texts, table, resolver);
  LineReader reader(*in);
  MatrixPlaces read = ReadMatrixLines(reader, places);
  // Next returning false does not tell the end of input from a failed read, so the reader is asked
  // here; messages for bad lines stay ahead of this one.
  if (const Status status = reader.status(); !status.ok()) {
    read.messages.push_back("cannot read " + source + ": " + status.message());
    read.status = status;
    read.places.clear();
  }
  return read;
}

void WriteMatrix(const Options& options, std::span<const CityRecord> places,
                 const LegMeter& meter, OutputStream& out) {
  // With units_given set, the list must hold at least one unit.
  const LengthUnit unit =
      options.units_given ? options.units[0] : LengthUnit::kKilometers;
  const MatrixTable table{places,           options.model, unit,
                          options.decimals, options.line,  options.line_given};
  MeteredCells cells(meter, places, UnitIndex(unit), out);
  // The options let --matrix through only to a format that writes it.
  RowOf(options.format).write_matrix(table, cells, out);
}

}  // namespace airdist
