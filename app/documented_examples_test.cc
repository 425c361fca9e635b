// The examples of the README and of the manual, run as a reader would
// paste them into a shell: each must work, and where the README shows what
// a command prints, it must print exactly that.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/app/child_process.h"

namespace airdist {
namespace {

namespace fs = std::filesystem;

struct Example {
  std::string command;
  std::string shown;  // what the document says it prints; may be empty
  int line = 0;       // where it stands in the document
};

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The README's examples: inside a fenced block, a line "$ command", then
// the lines it prints, up to the next command or the end of the block.
std::vector<Example> ReadmeExamples(const std::string& text) {
  std::vector<Example> examples;
  bool fenced = false, after_command = false;
  int number = 0;
  for (const std::string& line : Lines(text)) {
    ++number;
    if (line.starts_with("```")) {
      fenced = !fenced;
      after_command = false;
      continue;
    }
    if (!fenced) continue;
    if (line.starts_with("$ ")) {
      examples.push_back({line.substr(2), "", number});
      after_command = true;
    } else if (after_command) {
      examples.back().shown += line + "\n";
    }
  }
  return examples;
}

// The text a reader sees for a line of roff, for the escapes the manual's
// examples use.
std::string Unroff(const std::string& line) {
  static const std::pair<const char*, const char*> kEscapes[] = {
      {"\\-", "-"},  {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\(de", "\xC2\xB0"},
      {"\\e", "\\"}, {"\\ ", " "},   {"\\&", ""},
  };
  std::string text;
  for (size_t i = 0; i < line.size();) {
    bool matched = false;
    for (const auto& [escape, shown] : kEscapes) {
      const std::string_view e(escape);
      if (std::string_view(line).substr(i).starts_with(e)) {
        text += shown;
        i += e.size();
        matched = true;
        break;
      }
    }
    if (!matched) text += line[i++];
  }
  return text;
}

// The manual's examples: the commands in the example blocks of its
// EXAMPLES section (a block of a screen, not of commands, is skipped); a
// line that ends in a pipe goes on in the next.
std::vector<Example> ManualExamples(const std::string& text) {
  std::vector<Example> examples;
  bool in_section = false, in_block = false, joining = false;
  int number = 0;
  for (const std::string& line : Lines(text)) {
    ++number;
    if (line.starts_with(".SH")) in_section = line == ".SH EXAMPLES";
    if (!in_section) continue;
    if (line == ".EX") {
      in_block = true;
      continue;
    }
    if (line == ".EE") in_block = joining = false;
    if (!in_block) continue;
    const std::string command = Unroff(line);
    if (joining) {
      examples.back().command += "\n" + command;
    } else if (command.starts_with("airdist") ||
               command.starts_with("printf")) {
      examples.push_back({command, "", number});
    } else {
      continue;
    }
    joining = command.ends_with("|");
  }
  return examples;
}

struct Ran {
  int status = -1;
  std::string out, err;
};

// Runs `command` with /bin/sh in a scratch folder of its own, with this
// build's airdist first on the PATH.
Ran RunInShell(const std::string& command, const fs::path& folder) {
  fs::create_directories(folder);
  const std::string bin = fs::path(AIRDIST_BINARY).parent_path().string();
  const char* path = getenv("PATH");
  const std::string search = bin + ":" + (path ? path : "/usr/bin:/bin");
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int out = open(".out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    setenv("PATH", search.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Ran ran;
  ran.status = WaitForChild(pid, Clock::now() + std::chrono::seconds(30));
  ran.out = FileText(folder / ".out");
  ran.err = FileText(folder / ".err");
  return ran;
}

// What a command left in its folder besides its own output files.
uintmax_t BytesWritten(const fs::path& folder) {
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != ".out" && name != ".err") bytes += entry.file_size();
  }
  return bytes;
}

class DocumentedExamplesTest : public testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() /
               ("airdist-examples-" + std::to_string(getpid()));
  }
  void TearDown() override { fs::remove_all(scratch_); }

  fs::path scratch_;
};

TEST_F(DocumentedExamplesTest, TheReadmesCommandsPrintWhatItShows) {
  const auto examples =
      ReadmeExamples(FileText(fs::path(AIRDIST_SOURCE_DIR) / "README.md"));
  ASSERT_GE(examples.size(), 5u);
  int n = 0;
  for (const Example& example : examples) {
    SCOPED_TRACE("README.md:" + std::to_string(example.line) + ": " +
                 example.command);
    const fs::path folder = scratch_ / std::to_string(n++);
    const Ran ran = RunInShell(example.command, folder);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    if (example.shown.empty()) {
      EXPECT_GT(ran.out.size() + BytesWritten(folder), 0u);
    } else {
      EXPECT_EQ(ran.out, example.shown);
    }
  }
}

TEST_F(DocumentedExamplesTest, TheManualsCommandsWorkAsTyped) {
  const auto examples = ManualExamples(
      FileText(fs::path(AIRDIST_SOURCE_DIR) / "man" / "airdist.1"));
  ASSERT_GE(examples.size(), 15u);
  int n = 0;
  for (const Example& example : examples) {
    SCOPED_TRACE("man/airdist.1:" + std::to_string(example.line) + ": " +
                 example.command);
    const fs::path folder = scratch_ / std::to_string(n++);
    const Ran ran = RunInShell(example.command, folder);
    // The one example of a bad batch line shows its error row and status.
    const bool shows_a_failure =
        example.command.find("ATLANTIS") != std::string::npos;
    EXPECT_EQ(ran.status, shows_a_failure ? 1 : 0) << ran.err;
    if (!shows_a_failure) {
      EXPECT_EQ(ran.err, "");
    }
    EXPECT_GT(ran.out.size() + BytesWritten(folder), 0u);
  }
}

}  // namespace
}  // namespace airdist
