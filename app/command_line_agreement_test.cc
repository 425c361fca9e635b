// The command line and the dialogue print the same distances: a few
// hundred pairs, each both ways, in the dialogue (cities chosen by number
// at its choice prompt) and in a batch of the command line, text and csv.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "dialogue/program.h"
#include "testing/console/recording_sink.h"
#include "testing/console/scripted_keys.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

std::vector<std::pair<int, int>> Pairs() {
  std::vector<std::pair<int, int>> pairs = {{167, 218}, {202, 167}, {167, 293},
                                            {304, 246}, {251, 252}, {1, 337}};
  for (int i = 0; i < 300; ++i) {
    const int a = 1 + (i * 97) % 337;
    const int b = 1 + (i * 211 + 5) % 337;
    pairs.push_back({a, b});
    pairs.push_back({b, a});
  }
  return pairs;
}

std::vector<std::string> Lines(const std::string& text, const char* end) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find(end, start)) != std::string::npos;) {
    lines.push_back(text.substr(start, at - start));
    start = at + std::string(end).size();
  }
  return lines;
}

// The dialogue's report lines (the headline and the units line) of each
// cycle, in order.
std::vector<std::string> DialogueReports(
    const std::vector<std::pair<int, int>>& pairs) {
  std::string script;
  for (const auto& [origin, destination] : pairs) {
    // One letter lists a block; any number may then be chosen.
    script += "A\n" + std::to_string(origin) + "\nA\n" +
              std::to_string(destination) + "\nY\n";
  }
  script += "A\n0\nN\n";
  ScriptedKeys keys(script);
  RecordingSink screen;
  RunProgram(keys, screen);
  const std::vector<std::string> lines = Lines(screen.bytes(), "\r\n");
  std::vector<std::string> reports;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("THE DISTANCE FROM ", 0) == 0) {
      reports.push_back(lines[i]);
      reports.push_back(lines[i + 1]);
    }
  }
  return reports;
}

std::string CommandLineBatch(const std::vector<std::pair<int, int>>& pairs,
                             const char* format) {
  std::string batch;
  for (const auto& [origin, destination] : pairs) {
    batch += std::to_string(origin) + "," + std::to_string(destination) + "\n";
  }
  StringInput in(batch);
  StringOutput out;
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch", format}, io), 0);
  EXPECT_EQ(err.bytes(), "");
  return out.bytes();
}

// "   211.1 STATUTE MILES     183.4 ..." as csv figures: "211.1,183.4,339.7".
std::string AsCsvFigures(const std::string& units_line) {
  std::istringstream words(units_line);
  std::string word;
  std::string figures;
  while (words >> word) {
    if (word.find_first_of("0123456789") != 0) continue;
    std::erase(word, ',');
    figures += (figures.empty() ? "" : ",") + word;
  }
  return figures;
}

TEST(AgreementTest, TheCommandLinePrintsTheDialoguesDistances) {
  const std::vector<std::pair<int, int>> pairs = Pairs();
  const std::vector<std::string> dialogue = DialogueReports(pairs);
  ASSERT_EQ(dialogue.size(), 2 * pairs.size());

  const std::vector<std::string> text =
      Lines(CommandLineBatch(pairs, "--format=text"), "\n");
  ASSERT_EQ(text.size(), dialogue.size());
  for (size_t i = 0; i < dialogue.size(); ++i) {
    EXPECT_EQ(text[i], dialogue[i]) << "line " << i;
  }

  const std::vector<std::string> csv =
      Lines(CommandLineBatch(pairs, "--format=csv"), "\n");
  ASSERT_EQ(csv.size(), pairs.size() + 1);
  for (size_t i = 0; i < pairs.size(); ++i) {
    const std::string& row = csv[i + 1];
    // The three distances follow the arc, the sixth field after the line.
    size_t from = 0;
    for (int commas = 0; commas < 6; ++commas) from = row.find(',', from) + 1;
    size_t to = from;
    for (int commas = 0; commas < 3; ++commas) to = row.find(',', to + 1);
    EXPECT_EQ(row.substr(from, to - from), AsCsvFigures(dialogue[2 * i + 1]))
        << pairs[i].first << " to " << pairs[i].second;
  }
}

}  // namespace
}  // namespace airdist
