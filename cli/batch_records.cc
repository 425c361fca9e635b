#include "cli/batch_records.h"

#include <algorithm>
#include <utility>

namespace airdist {

bool BatchRecords::NextLine(LineReader::Line* line) {
  if (held_.empty()) return reader_.Next(line);
  current_ = std::move(held_.front());
  held_.pop_front();
  line->text = current_.text;
  line->number = current_.number;
  line->too_long = current_.too_long;
  return true;
}

bool BatchRecords::Next(Record* record) {
  LineReader::Line line;
  for (;;) {
    if (!(held_.empty() ? reader_.Next(&line) : NextLine(&line))) return false;
    if (line.too_long) break;
    // The first character other than a blank or a tab decides; most lines
    // begin with it.
    const std::string_view text = line.text;
    if (!text.empty() && text[0] != ' ' && text[0] != '\t' && text[0] != '#') {
      break;
    }
    size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) {
      ++first;
    }
    if (first < text.size() && text[first] != '#') break;
  }
  record->number = line.number;
  if (!record->status.ok()) record->status = Status::Ok();
  if (line.too_long) {
    record->status = Status::Failed(
        "longer than " + std::to_string(LineReader::kLongestLine) + " bytes");
    return true;
  }
  // The common line: one split, nothing copied.
  if (splitter_.Split(line.text)) return true;
  if (splitter_.open_quote()) {
    Status status = splitter_.status();
    if (Join(line.text)) return true;
    record->status = std::move(status);
    return true;
  }
  record->status = splitter_.status();
  return true;
}

bool BatchRecords::Join(std::string_view first) {
  joined_.assign(first);  // before a held line in `first` is overwritten
  ahead_.clear();
  // A well-formed record is inside quotes exactly when it has an odd
  // number of them, so only an even count needs the whole split.
  size_t quotes =
      static_cast<size_t>(std::count(joined_.begin(), joined_.end(), '"'));
  LineReader::Line line;
  bool joined = false;
  while (NextLine(&line)) {
    ahead_.push_back({std::string(line.text), line.number, line.too_long});
    if (line.too_long) break;
    joined_ += '\n';
    joined_ += line.text;
    if (joined_.size() > kLongestRecord) break;
    quotes += static_cast<size_t>(
        std::count(line.text.begin(), line.text.end(), '"'));
    if (quotes % 2 == 1) continue;
    if (splitter_.Split(joined_)) {
      joined = true;
      break;
    }
    if (!splitter_.open_quote()) break;
  }
  if (joined) return true;
  // Given back to be read again, before any still held.
  for (auto held = ahead_.rbegin(); held != ahead_.rend(); ++held) {
    held_.push_front(std::move(*held));
  }
  ahead_.clear();
  return false;
}

}  // namespace airdist
