#include "formats/csv_field.h"

#include <algorithm>

namespace airdist {
namespace {

// Whether a field holds a comma, a quote, a CR or an LF. A loop of its
// own: find_first_of looks each byte up in the set by a call.
bool NeedsQuotes(std::string_view field) {
  for (const char c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

Text CsvField(std::string_view field) {
  Text text;
  AppendCsvField(field, text);
  return text;
}

char* WriteCsvField(std::string_view field, char* out) {
  if (!NeedsQuotes(field)) {
    return std::copy(field.begin(), field.end(), out);
  }
  *out++ = '"';
  for (const char c : field) {
    if (c == '"') *out++ = '"';
    *out++ = c;
  }
  *out++ = '"';
  return out;
}

void AppendCsvField(std::string_view field, Text& line) {
  if (!NeedsQuotes(field)) {
    line += field;
    return;
  }
  // A run at a time up to each quote, which is doubled: a position's name
  // (no quote in it) is one append, not one for each of its bytes.
  line += '"';
  for (;;) {
    const size_t quote = field.find('"');
    if (quote == std::string_view::npos) break;
    line.append(field.substr(0, quote + 1));
    line += '"';
    field.remove_prefix(quote + 1);
  }
  line.append(field);
  line += '"';
}

}  // namespace airdist
