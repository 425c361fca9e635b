// The lines of an input stream, read in large blocks and handed out one at
// a time, in memory that does not grow with the input: a line longer than
// kLongestLine is reported as too long and skipped, not kept. A line ends
// at an LF, a CR LF or a CR alone, as the dialogue takes its line ends.
// One UTF-8 byte-order mark at the very start of the input is no part of
// the first line: a spreadsheet's "CSV UTF-8" begins with one.
#ifndef AIRDIST_CLI_LINE_READER_H_
#define AIRDIST_CLI_LINE_READER_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/streams.h"
#include "support/status.h"

namespace airdist {

class LineReader {
 public:
  // Small for a batch's peak memory: blocks of 64 KiB measured no faster.
  static constexpr size_t kBlockSize = 32 * 1024;
  static constexpr size_t kLongestLine = 4096;

  struct Line {
    std::string_view text;  // without its line end
    long number = 0;        // counted from 1
    bool too_long = false;  // longer than kLongestLine: `text` is empty
  };

  // `before_read`, when set, is called before each read of `in`, which
  // may wait: a program that feeds the lines one at a time and waits for
  // each answer must have them by then.
  explicit LineReader(InputStream& in,
                      std::function<void()> before_read = nullptr);

  // The next line, or false at the end of the input or on a failure of
  // the stream (see status()). A last line without a line end counts. A
  // line ended by a CR is handed out at once, without a read to see
  // whether an LF follows. `line` stays valid until the next call.
  bool Next(Line* line);

  // Ok unless the stream failed; else Failed, its message the stream's
  // reason, as it follows "cannot read FILE: ".
  Status status() const {
    std::string failure = in_.failure();
    return failure.empty() ? Status::Ok() : Status::Failed(std::move(failure));
  }

 private:
  // Reads the next block, past a byte-order mark at the start; false when
  // none came.
  bool Refill();
  // Fills `line` with `text`; true.
  bool Hand(std::string_view text, bool overflowed, Line* line);

  InputStream& in_;
  std::function<void()> before_read_;
  std::vector<char> block_;
  size_t position_ = 0;
  size_t end_ = 0;
  bool ended_ = false;
  bool at_start_ = true;  // nothing read yet but a part of a byte-order mark
  std::string carried_;   // the start of a line that a block boundary cut
  long number_ = 0;
  // The last line ended with a CR that ended its block: an LF at the
  // start of the next is that line end's.
  bool after_cr_ = false;
  bool block_has_cr_ = true;  // a CR lies in block_[0, end_)
};

}  // namespace airdist

#endif  // AIRDIST_CLI_LINE_READER_H_
