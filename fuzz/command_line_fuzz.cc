// Fuzzes the batch: the first byte picks the format and how the input is
// cut into reads, the rest is the input: pairs, routes, quoted fields.
// Whatever comes in, the run ends with status 0 or 1, standard output
// holds only whole lines of printable text, and every message is one
// printable line about a line of input. In csv and json every record
// carries its input line, in input order, and each line with a message
// has a record. The batch's fast path and its general path give the same
// bytes and status.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s:\n%.*s\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

// The length of the well-formed UTF-8 sequence of two to four bytes at
// the start of `text`, 0 when there is none.
size_t Utf8Length(std::string_view text) {
  const auto byte = [&](size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned lead = byte(0);
  const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
  for (size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Lines of printable text, each ended by LF: printable ASCII, and
// well-formed UTF-8 for the airport table's names and cities (the json
// may hold any byte of a name, but the tables' names are text).
void CheckLines(std::string_view text, std::string_view prefix) {
  if (!text.empty() && text.back() != '\n') Fail("no LF at the end", text);
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    if (line.substr(0, prefix.size()) != prefix) Fail("unlike line", line);
    for (size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      if (c >= 32 && c <= 126) continue;
      const size_t length = Utf8Length(line.substr(i));
      if (length == 0) Fail("unprintable byte", line);
      i += length - 1;
    }
    start = end + 1;
  }
}

// The input line a message is about: "airdist: line 12: ...".
long MessageLine(std::string_view message) {
  return std::strtol(std::string(message.substr(14)).c_str(), nullptr, 10);
}

// The records' lines are in input order and cover every line a message
// names; `prefix` leads each record's line number.
void CheckRecordLines(std::string_view out, std::string_view err,
                      std::string_view prefix, bool header) {
  std::vector<long> lines;
  size_t start = 0;
  if (header) start = out.find('\n') + 1;
  while (start < out.size()) {
    const size_t end = out.find('\n', start);
    const std::string_view record = out.substr(start, end - start);
    if (record.substr(0, prefix.size()) != prefix) Fail("no line", record);
    const long line = std::strtol(
        std::string(record.substr(prefix.size(), 20)).c_str(), nullptr, 10);
    if (line < 1 || (!lines.empty() && line < lines.back())) {
      Fail("line out of order", record);
    }
    lines.push_back(line);
    start = end + 1;
  }
  for (start = 0; start < err.size();) {
    const size_t end = err.find('\n', start);
    const long line = MessageLine(err.substr(start, end - start));
    if (!std::binary_search(lines.begin(), lines.end(), line)) {
      Fail("a message without its record", err.substr(start, end - start));
    }
    start = end + 1;
  }
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace airdist;
  if (size == 0) return 0;
  static const char* const kFormats[] = {"--format=text", "--format=csv",
                                         "--format=json"};
  const std::string format = kFormats[data[0] % 3];
  const size_t chunk = 1 + static_cast<size_t>(data[0] / 3);
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  StringInput in(input, chunk);
  StringOutput out;
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  const int status = RunCommandLine({"--batch", format}, io);
  {
    StringInput general_in(input, chunk);
    StringOutput general_out;
    StringOutput general_err;
    CommandLineIo general_io{general_in, general_out, general_err, files};
    const int general_status =
        RunCommandLine({"--batch", format}, general_io, MessageCharset::kAscii,
                       BatchPath::kGeneral);
    if (general_status != status) Fail("the general path's status", format);
    if (general_out.bytes() != out.bytes()) {
      Fail("the general path's output", general_out.bytes());
    }
    if (general_err.bytes() != err.bytes()) {
      Fail("the general path's messages", general_err.bytes());
    }
  }
  if (status != 0 && status != 1) Fail("status", std::to_string(status));
  if ((status == 0) != err.bytes().empty())
    Fail("status and messages", err.bytes());
  CheckLines(out.bytes(), "");
  CheckLines(err.bytes(), "airdist: line ");
  if (data[0] % 3 == 1) CheckRecordLines(out.bytes(), err.bytes(), "", true);
  if (data[0] % 3 == 2) {
    CheckRecordLines(out.bytes(), err.bytes(), "{\"line\":", false);
  }
  return 0;
}
