#include "cli/fast_batch.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "cli/format_table.h"
#include "places/position_text.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

// A hash of `text` eight bytes at a time, each word mixed by a multiply
// (its top bits the best mixed), the last one filled with zeros; the
// length first, so that a text and the same text with zeros differ.
uint64_t TextHash(std::string_view text) {
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15u;
  uint64_t hash = (text.size() + 1) * kOdd;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    hash = (hash ^ word) * kOdd;
    hash ^= hash >> 29;
  }
  if (i < text.size()) {
    uint64_t word = 0;
    for (size_t k = 0; i + k < text.size(); ++k) {
      word |= uint64_t{static_cast<unsigned char>(text[i + k])} << (8 * k);
    }
    hash = (hash ^ word) * kOdd;
  }
  return hash * kOdd;
}

}  // namespace

bool FastBatch::Covers(const Options& options) {
  // The fast rows write every unit in its usual place and no track.
  return options.model == Model::kSphere && options.points == 0 &&
         options.step_kilometers == 0 && options.units.IsDefault() &&
         !options.line_given && options.line == LineKind::kGreatCircle &&
         RowOf(options.format).make_fast_rows != nullptr;
}

FastBatch::FastBatch(const CityTable& table, const CityResolver& resolver,
                     const LegMeter& meter, std::unique_ptr<FastRows> rows)
    : table_(table),
      resolver_(resolver),
      meter_(meter),
      rows_(std::move(rows)) {}

bool FastBatch::Unkept(bool kept) {
  if (kept) kept_.pop_back();
  return false;
}

bool FastBatch::Write(long line, const std::vector<std::string_view>& fields) {
  const bool read = fields.size() == 2 && Read(fields[0], origin_) &&
                    Read(fields[1], destination_);
  // Only the general path and a position read may leave a fault pending:
  // the double paths raise none where they decide, and clear what an
  // attempt that does not raised.
  if (read && !no_fault_pending_) no_fault_pending_ = !ArithmeticFaultRaised();
  if (!read || !no_fault_pending_) {
    no_fault_pending_ = false;  // the general path runs next
    return false;
  }
  const std::optional<DecidedLeg> leg =
      meter_.Decide(*origin_.record, *destination_.record);
  if (!leg) {
    no_fault_pending_ = false;
    return false;
  }
  rows_->WriteRow(line, origin_.text, destination_.text, *leg);
  return true;
}

// As PlaceReader::Read takes a field: trimmed, a position when it looks
// like one, else a row, here only by the resolver's Find. Read and made
// once for each text, up to half the slots; past them, each time. Reading
// is a pure function of the text, so what is kept is what would be read.
bool FastBatch::Read(std::string_view field, Place& place) {
  const std::string_view text = TrimBlanks(field);
  if (slots_.empty()) {
    slots_.resize(kSlots);
    kept_.reserve(kSlots / 2);
  }
  // The hash's top bits the first slot, then the next slots in turn; at
  // most half the slots are taken, so a free one ends the search.
  size_t i = TextHash(text) >> (64 - std::countr_zero(kSlots));
  for (; slots_[i] != 0; i = (i + 1) % kSlots) {
    const KeptText& kept = kept_[slots_[i] - 1u];
    if (kept.key == text) {
      place.record = &kept.record;
      place.text = kept.text;
      return true;
    }
  }
  // Kept where there is room, else in the side's own.
  const bool keep = kept_.size() < kSlots / 2;
  if (keep) kept_.emplace_back();
  CityRecord& record = keep ? kept_.back().record : place.reading;
  Text& row_text = keep ? kept_.back().text : place.scratch;
  if (LooksLikePosition(text)) {
    PlaceReading reading = ReadPlace(table_, resolver_, text);
    no_fault_pending_ = false;  // its arithmetic is the general path's
    if (!reading.status.ok()) return Unkept(keep);
    record = std::move(reading.place);
    rows_->PlaceText(record, row_text);
  } else {
    const int16_t number = resolver_.Find(text);
    if (number == 0) return Unkept(keep);
    rows_->PlaceText(table_.Record(number), row_text);
    record = CityRecord{};  // the meter reads a row's number alone
    record.number = number;
  }
  if (keep) {
    kept_.back().key = text;
    slots_[i] = static_cast<uint16_t>(kept_.size());
  }
  place.record = &record;
  place.text = row_text;
  return true;
}

}  // namespace airdist
