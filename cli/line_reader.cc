#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace airdist {

LineReader::LineReader(InputStream& in, std::function<void()> before_read)
    : in_(in), before_read_(std::move(before_read)), block_(kBlockSize) {
  carried_.reserve(kLongestLine + 1);
}

bool LineReader::Refill() {
  for (;;) {
    if (ended_) return false;
    if (before_read_) before_read_();
    const size_t kept = at_start_ ? end_ : 0;  // a part of the mark so far
    position_ = 0;
    const size_t got = in_.Read(block_.data() + kept, block_.size() - kept);
    end_ = kept + got;
    if (got == 0) ended_ = true;
    // One search of the block for a CR spares each line its own.
    block_has_cr_ = std::memchr(block_.data(), '\r', end_) != nullptr;
    if (!at_start_) return got > 0;
    // The mark may come in reads of a byte: a line needs its end read
    // anyway, so waiting for three bytes holds nothing up.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const size_t seen = std::min(end_, kMark.size());
    if (std::string_view(block_.data(), seen) != kMark.substr(0, seen)) {
      at_start_ = false;
    } else if (seen == kMark.size()) {
      at_start_ = false;
      position_ = kMark.size();
    } else if (!ended_) {
      continue;
    } else {
      at_start_ = false;  // the input ends within what would be a mark
    }
    if (position_ < end_) return true;
  }
}

bool LineReader::Next(Line* line) {
  carried_.clear();
  bool overflowed = false;  // more of the line came than is kept
  bool any = false;         // a byte of this line has been seen
  for (;;) {
    if (position_ == end_ && !Refill()) {
      if (!any || !in_.failure().empty()) return false;
      break;  // a last line without a line end
    }
    if (after_cr_) {
      after_cr_ = false;
      if (block_[position_] == '\n' && ++position_ == end_) continue;
    }
    any = true;
    const char* start = block_.data() + position_;
    const size_t left = end_ - position_;
    // The line ends at the first LF or CR.
    const char* stop = static_cast<const char*>(std::memchr(start, '\n', left));
    const size_t before_lf =
        stop != nullptr ? static_cast<size_t>(stop - start) : left;
    const char* cr =
        block_has_cr_
            ? static_cast<const char*>(std::memchr(start, '\r', before_lf))
            : nullptr;
    if (cr != nullptr) stop = cr;
    const size_t length =
        stop != nullptr ? static_cast<size_t>(stop - start) : left;
    position_ += length;
    if (stop != nullptr) {
      ++position_;
      if (*stop == '\r') {
        if (position_ == end_) {
          after_cr_ = true;
        } else if (block_[position_] == '\n') {
          ++position_;
        }
      }
    }
    if (stop != nullptr && carried_.empty()) {
      // The common case: the whole line lies in the block.
      return Hand(std::string_view(start, length), false, line);
    }
    if (!overflowed) {
      // Room for the longest line, and one more byte to tell that it is
      // too long.
      const size_t room = kLongestLine + 1 - carried_.size();
      overflowed = length > room;
      carried_.append(start, std::min(length, room));
    }
    if (stop != nullptr) break;
  }
  return Hand(carried_, overflowed, line);
}

bool LineReader::Hand(std::string_view text, bool overflowed, Line* line) {
  line->number = ++number_;
  line->too_long = overflowed || text.size() > kLongestLine;
  line->text = line->too_long ? std::string_view() : text;
  return true;
}

}  // namespace airdist
