#include "cli/fast_batch.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "cli/format_table.h"
#include "places/position_text.h"

namespace airdist {

bool FastBatch::Covers(const Options& options) {
  return options.model == Model::kSphere && options.points == 0 &&
         options.step_kilometers == 0 &&
         RowOf(options.format).make_fast_rows != nullptr;
}

FastBatch::FastBatch(const CityTable& table, const CityResolver& resolver,
                     PlaceReader& places, const LegMeter& meter,
                     std::unique_ptr<FastRows> rows)
    : table_(table),
      resolver_(resolver),
      places_(places),
      meter_(meter),
      rows_(std::move(rows)) {}

bool FastBatch::Write(long line, const std::vector<std::string_view>& fields) {
  if (fields.size() != 2 || !Read(fields[0], origin_) ||
      !Read(fields[1], destination_)) {
    return false;
  }
  const std::optional<DecidedLeg> leg =
      meter_.Decide(*origin_.record, *destination_.record);
  if (!leg) return false;
  rows_->WriteRow(line, origin_.text, destination_.text, *leg);
  return true;
}

// As PlaceReader::Read takes a field: trimmed, a position when it looks
// like one, else a row, here only by the resolver's Find.
bool FastBatch::Read(std::string_view field, Place& place) {
  const std::string_view text = TrimBlanks(field);
  if (LooksLikePosition(text)) return ReadPosition(text, place);
  const int16_t number = resolver_.Find(text);
  if (number == 0) return false;
  const auto n = static_cast<size_t>(number);
  if (row_texts_[n].empty()) {
    rows_->PlaceText(table_.Record(number), row_texts_[n]);
  }
  place.row.kind = PlaceKind::kRow;
  place.row.number = number;
  place.record = &place.row;
  place.text = row_texts_[n];
  return true;
}

// Read and made once for each text, up to half the slots; past them, each
// time. Reading is a pure function of the text, so what is kept is what
// would be read.
bool FastBatch::ReadPosition(std::string_view text, Place& place) {
  if (kept_.empty()) kept_.resize(kKeptPositions);
  // FNV-1a, its top bits the first slot, then the next slots in turn; at
  // most half the slots are taken, so a free one ends the search.
  uint64_t hash = 0xCBF29CE484222325u;
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  }
  size_t i = hash >> (64 - std::countr_zero(kKeptPositions));
  for (; !kept_[i].key.empty(); i = (i + 1) % kKeptPositions) {
    if (kept_[i].key == text) {
      place.record = &kept_[i].record;
      place.text = kept_[i].text;
      return true;
    }
  }
  PlaceReading reading = places_.Read(text);
  if (!reading.status.ok()) return false;
  if (kept_count_ < kKeptPositions / 2) {
    ++kept_count_;
    KeptPosition& kept = kept_[i];
    kept.key = text;
    kept.record = std::move(reading.place);
    rows_->PlaceText(kept.record, kept.text);
    place.record = &kept.record;
    place.text = kept.text;
    return true;
  }
  place.reading = std::move(reading.place);
  rows_->PlaceText(place.reading, place.scratch);
  place.record = &place.reading;
  place.text = place.scratch;
  return true;
}

}  // namespace airdist
