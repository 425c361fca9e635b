#include "testing/cli/command_line_run.h"

#include "cli/command_line.h"

namespace airdist {

CommandLineRun RunOnStrings(const std::vector<std::string>& args,
                            const std::string& input, const StringFiles& files,
                            BatchPath batch_path) {
  StringInput in(input);
  StringOutput out;
  StringOutput err;
  StringFiles opener = files;
  CommandLineIo io{in, out, err, opener};
  CommandLineRun run;
  run.status = RunCommandLine(args, io, MessageCharset::kAscii, batch_path);
  run.out = out.bytes();
  run.err = err.bytes();
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos;
       at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

std::string FirstRecord(const std::string& csv) {
  const size_t start = csv.find('\n') + 1;
  return csv.substr(start, csv.find('\n', start) - start);
}

std::vector<std::string> RecordFields(const std::string& csv) {
  return CsvFields(FirstRecord(csv));
}

std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += c;  // a doubled quote inside quotes
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace airdist
