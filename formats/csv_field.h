// A csv field as RFC 4180 quotes it.
#ifndef AIRDIST_FORMATS_CSV_FIELD_H_
#define AIRDIST_FORMATS_CSV_FIELD_H_

#include <string_view>

#include "support/text.h"

namespace airdist {

// A field as csv needs it: in double quotes, with its quotes doubled, when
// it holds a comma, a quote, a CR or an LF; else as it is.
Text CsvField(std::string_view field);

// CsvField(field) appended to `line`.
void AppendCsvField(std::string_view field, Text& line);

// CsvField(field) written at `out`, which has room for 2 x size + 2; the
// end of what was written is returned.
char* WriteCsvField(std::string_view field, char* out);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_CSV_FIELD_H_
