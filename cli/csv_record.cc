#include "cli/csv_record.h"

#include <string>
#include <utility>

namespace airdist {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool CsvRecordSplitter::Split(std::string_view line) {
  fields_.clear();
  if (!status_.ok()) status_ = Status::Ok();
  open_quote_ = false;
  // The common line holds no quote: its fields are the runs between
  // commas, with no byte copied and no check but the one search.
  if (line.find('"') == std::string_view::npos) {
    for (size_t comma; (comma = line.find(',')) != std::string_view::npos;) {
      fields_.push_back(line.substr(0, comma));
      line.remove_prefix(comma + 1);
    }
    fields_.push_back(line);
    return true;
  }
  unquoted_.clear();
  // The quoted fields never hold more than the line, so the views into
  // this buffer stay put.
  unquoted_.reserve(line.size());
  const auto fail = [this](std::string message) {
    fields_.clear();
    status_ = Status::Failed(std::move(message));
    return false;
  };
  const auto at = [](size_t i) { return std::to_string(i + 1); };
  size_t i = 0;
  for (;;) {
    // Where the field's text would begin past any blanks.
    size_t start = i;
    while (start < line.size() && IsBlank(line[start])) ++start;
    if (start < line.size() && line[start] == '"') {
      const size_t opening = start;
      const size_t first = unquoted_.size();
      size_t j = opening + 1;
      for (;;) {
        // The run up to the next quote, whole.
        const size_t quote = line.find('"', j);
        if (quote == std::string_view::npos) {
          open_quote_ = true;
          return fail("the quote at character " + at(opening) +
                      " is not closed");
        }
        unquoted_.append(line.substr(j, quote - j));
        j = quote;
        if (j + 1 < line.size() && line[j + 1] == '"') {
          unquoted_ += '"';
          j += 2;
          continue;
        }
        break;
      }
      const size_t closing = j;
      fields_.emplace_back(unquoted_.data() + first, unquoted_.size() - first);
      ++j;
      while (j < line.size() && IsBlank(line[j])) ++j;
      if (j < line.size() && line[j] != ',') {
        return fail("a comma expected after the closing quote at character " +
                    at(closing));
      }
      i = j;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ',') {
        if (line[end] == '"') {
          return fail("a quote at character " + at(end) +
                      " inside a field that does not begin with one (quote "
                      "the whole field and double its quotes)");
        }
        ++end;
      }
      fields_.push_back(line.substr(i, end - i));
      i = end;
    }
    if (i >= line.size()) return true;
    ++i;  // past the comma
  }
}

}  // namespace airdist
