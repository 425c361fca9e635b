// A batch record as CSV (RFC 4180): fields split at commas; a field in
// double quotes may hold commas, and a quote as two quotes. The splitter
// sees one text at a time: a quoted field that runs on past the end of a
// line is the caller's to join with the next (see open_quote()). Blank
// lines and comments are the caller's to skip before.
#ifndef AIRDIST_CLI_CSV_RECORD_H_
#define AIRDIST_CLI_CSV_RECORD_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/status.h"

namespace airdist {

// Splits lines one after another, reusing its memory, so that a batch of
// any length allocates only for its longest line.
class CsvRecordSplitter {
 public:
  // Splits `line` into fields(); false, with status() Failed and no fields,
  // when it is malformed. A field is as written: an unquoted one keeps
  // its blanks (the caller trims them), a quoted one is what lies between
  // its quotes, each doubled quote made one. Blanks and tabs before an
  // opening quote and after a closing quote are not part of the field:
  // ` "51.5,0" ,LONDON` is two fields, "51.5,0" and "LONDON". An empty
  // line is one empty field; "a," is "a" and an empty field.
  // Malformed, with the character counted in bytes from 1:
  //  - a quote inside an unquoted field: "a quote at character 3 inside
  //    a field that does not begin with one (quote the whole field and
  //    double its quotes)";
  //  - a quoted field not closed: "the quote at character 1 is not
  //    closed", and open_quote() is true;
  //  - anything but blanks before the comma after a closing quote: "a
  //    comma expected after the closing quote at character 7".
  bool Split(std::string_view line);

  // Valid until the next Split, and while the line given to it lives.
  const std::vector<std::string_view>& fields() const { return fields_; }
  // Ok after a Split that succeeded; else Failed, and why.
  const Status& status() const { return status_; }
  // The last Split failed because the text ended inside a quoted field,
  // which the next line may go on with.
  bool open_quote() const { return open_quote_; }

 private:
  std::vector<std::string_view> fields_;
  std::string unquoted_;  // the quoted fields' text, quotes undoubled
  Status status_;
  bool open_quote_ = false;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_CSV_RECORD_H_
