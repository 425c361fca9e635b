// The records of a batch: its lines as CSV records (RFC 4180), with blank
// lines and comments skipped. A line whose first character other than a
// blank or a tab is '#' is a comment; a line of blanks and tabs is blank.
// A quoted field may hold a line end, as RFC 4180 has it: the record then
// goes on over the lines that follow, up to the one that closes the quote,
// holds that line end as one LF and is numbered by its first line. Such a
// record is at most kLongestRecord bytes; when it grows longer, when the
// input ends inside the quotes, or when the record so joined is malformed,
// the first line alone is the bad record ("the quote at character 1 is not
// closed") and the lines after it are read again as records of their own:
// a quote left open by mistake costs one line, not the rest of the input.
#ifndef AIRDIST_CLI_BATCH_RECORDS_H_
#define AIRDIST_CLI_BATCH_RECORDS_H_

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv_record.h"
#include "cli/line_reader.h"
#include "support/status.h"

namespace airdist {

class BatchRecords {
 public:
  static constexpr size_t kLongestRecord = LineReader::kLongestLine;

  struct Record {
    long number = 0;  // of its first line, counted from 1
    // Ok for a record that splits, whose fields() are then valid; else
    // Failed, and why it does not: "longer than 4096 bytes", or the
    // splitter's message (see CsvRecordSplitter::Split).
    Status status;
  };

  // Reads the lines of `reader`, which must outlive this.
  explicit BatchRecords(LineReader& reader) : reader_(reader) {}

  // The next record, or false at the end of the input or on a failure of
  // the reader (its status() says).
  bool Next(Record* record);

  // The fields of the last good record, valid until the next call.
  const std::vector<std::string_view>& fields() const {
    return splitter_.fields();
  }

 private:
  // A line read ahead for a record that did not close, to be read again.
  struct HeldLine {
    std::string text;
    long number = 0;
    bool too_long = false;
  };

  // The next line, the held ones first; its text stays valid until the
  // next call.
  bool NextLine(LineReader::Line* line);
  // Joins the lines after `first`, whose quote is left open, until the
  // quote closes; true when the record so joined splits.
  bool Join(std::string_view first);

  LineReader& reader_;
  CsvRecordSplitter splitter_;
  std::deque<HeldLine> held_;  // read ahead and given back, in order
  HeldLine current_;           // the held line last handed out
  std::vector<HeldLine> ahead_;
  std::string joined_;  // a record over several lines
};

}  // namespace airdist

#endif  // AIRDIST_CLI_BATCH_RECORDS_H_
