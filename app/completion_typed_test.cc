// The bash completion script in an interactive bash on a pseudo-terminal,
// where readline inserts and quotes what the script offers.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace airdist {
namespace {

constexpr char kBashCompletion[] = "/usr/share/bash-completion/bash_completion";

// The words bash would run after `keys` (Tab among them) are typed at an
// interactive bash that has the completion loaded: a printf put before
// them at the end prints each between \036 and \037. Empty when bash
// gave no answer in time.
std::vector<std::string> WordsAfterTyping(const std::string& keys) {
  std::string program_dir = AIRDIST_BINARY;
  program_dir.erase(program_dir.rfind('/'));
  winsize window{};
  window.ws_row = 24;
  window.ws_col = 200;
  int master = -1;
  const pid_t bash = forkpty(&master, nullptr, nullptr, &window);
  if (bash < 0) return {};
  if (bash == 0) {
    setenv("PATH", (program_dir + ":" + std::getenv("PATH")).c_str(), 1);
    setenv("INPUTRC", "/dev/null", 1);  // readline's defaults
    execlp("bash", "bash", "--norc", "--noprofile", "-i", nullptr);
    _exit(127);
  }
  std::string output;
  // Reads until `count` \035 bytes have come, which only the printf
  // writes (its echo shows "\035" as text).
  const auto read_until = [&](long count) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::count(output.begin(), output.end(), '\035') < count &&
           std::chrono::steady_clock::now() < deadline) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char block[4096];
      const ssize_t n = read(master, block, sizeof block);
      if (n <= 0) return false;
      output.append(block, static_cast<size_t>(n));
    }
    return std::count(output.begin(), output.end(), '\035') >= count;
  };
  const auto type = [master](const std::string& text) {
    return write(master, text.data(), text.size()) ==
           static_cast<ssize_t>(text.size());
  };
  std::vector<std::string> words;
  if (type("source " + std::string(kBashCompletion) +
           "; source cli/airdist.bash; PS1='$ '; printf '\\035'\n") &&
      read_until(1) &&
      type(keys + "\001printf '\\036%s\\037' \nprintf '\\035'\n") &&
      read_until(2)) {
    size_t at = output.find('\035');
    for (size_t start; (start = output.find('\036', at)) != std::string::npos;
         at = start) {
      const size_t end = output.find('\037', start);
      if (end == std::string::npos) break;
      words.push_back(output.substr(start + 1, end - start - 1));
      start = end;
    }
  }
  type("exit\n");
  close(master);
  kill(bash, SIGKILL);
  waitpid(bash, nullptr, 0);
  return words;
}

struct Typed {
  const char* name;
  std::string keys;  // \t for Tab
  std::vector<std::string> words;
};

class TypedCompletionTest : public testing::TestWithParam<Typed> {};

TEST_P(TypedCompletionTest, BashRunsTheseWords) {
  if (access(kBashCompletion, R_OK) != 0) GTEST_SKIP() << "no bash-completion";
  EXPECT_EQ(WordsAfterTyping(GetParam().keys), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedCompletionTest,
    testing::Values(
        // Completed inside the quote that was opened, and the quote closed.
        Typed{"InDoubleQuotes",
              "airdist \"new york j\t",
              {"airdist", "NEW YORK JFK"}},
        Typed{"InSingleQuotes",
              "airdist 'new york j\t",
              {"airdist", "NEW YORK JFK"}},
        Typed{"BlanksEscaped",
              "airdist new\\ york\\ j\t",
              {"airdist", "NEW YORK JFK"}},
        // Without a quote bash escapes the blanks it inserts.
        Typed{"NoQuote",
              "airdist london long\t",
              {"airdist", "london", "LONG BEACH"}},
        Typed{"OneWord", "airdist zu\t", {"airdist", "ZURICH"}},
        Typed{"ShortFormatJoined",
              "airdist -fge\tzu\t",
              {"airdist", "-fgeojson", "ZURICH"}},
        // LONDON and LONG BEACH share LON, which is inserted; then the
        // next letter picks one.
        Typed{"CommonPrefix", "airdist lon\t", {"airdist", "LON"}},
        Typed{"CommonPrefixThenOne",
              "airdist lon\tg\t",
              {"airdist", "LONG BEACH"}},
        Typed{"CommonPrefixWithABlank",
              "airdist new\\ y\tl\t",
              {"airdist", "NEW YORK LGA"}},
        Typed{"CommonPrefixInQuotes",
              "airdist --list \"new y\tj\t",
              {"airdist", "--list", "NEW YORK JFK"}}),
    [](const testing::TestParamInfo<Typed>& param) {
      return param.param.name;
    });

}  // namespace
}  // namespace airdist
