#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace airdist {
namespace {

std::string_view WithoutCr(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

}  // namespace

LineReader::LineReader(InputStream& in, std::function<void()> before_read)
    : in_(in), before_read_(std::move(before_read)), block_(kBlockSize) {
  carried_.reserve(kLongestLine + 1);
}

bool LineReader::Refill() {
  if (ended_) return false;
  if (before_read_) before_read_();
  position_ = 0;
  end_ = in_.Read(block_.data(), block_.size());
  if (end_ == 0) ended_ = true;
  return end_ > 0;
}

bool LineReader::Next(Line* line) {
  carried_.clear();
  bool overflowed = false;  // more of the line came than is kept
  bool any = false;         // a byte of this line has been seen
  for (;;) {
    if (position_ == end_ && !Refill()) {
      if (!any || !failure().empty()) return false;
      break;  // a last line without LF
    }
    any = true;
    const char* start = block_.data() + position_;
    const size_t left = end_ - position_;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', left));
    const size_t length =
        lf != nullptr ? static_cast<size_t>(lf - start) : left;
    position_ += length + (lf != nullptr ? 1 : 0);
    if (lf != nullptr && carried_.empty()) {
      // The common case: the whole line lies in the block.
      return Hand(std::string_view(start, length), false, line);
    }
    if (!overflowed) {
      // Room for the longest line and the CR that may end it, and one more
      // byte to tell that it is too long.
      const size_t room = kLongestLine + 2 - carried_.size();
      overflowed = length > room;
      carried_.append(start, std::min(length, room));
    }
    if (lf != nullptr) break;
  }
  return Hand(carried_, overflowed, line);
}

bool LineReader::Hand(std::string_view text, bool overflowed, Line* line) {
  text = WithoutCr(text);
  line->number = ++number_;
  line->too_long = overflowed || text.size() > kLongestLine;
  // Looked for where every line is kept whole, whatever the blocks.
  line->cr_inside =
      text.substr(0, kLongestLine).find('\r') != std::string_view::npos;
  line->text = line->too_long ? std::string_view() : text;
  return true;
}

}  // namespace airdist
