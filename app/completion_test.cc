// The bash completion script, sourced in bash with the words of a command
// line set as bash sets them, completing against the real program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace airdist {
namespace {

constexpr char kBashCompletion[] = "/usr/share/bash-completion/bash_completion";

struct Case {
  const char* name;
  std::string line;                // as typed, the cursor at its end
  std::vector<std::string> words;  // COMP_WORDS, the last being completed
  std::vector<std::string> offered;
};

// Single quotes for bash.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return quoted + "'";
}

std::vector<std::string> Complete(const Case& c) {
  std::string program_dir = AIRDIST_BINARY;
  program_dir.erase(program_dir.rfind('/'));
  std::string script =
      "source " + std::string(kBashCompletion) +
      "\nsource cli/airdist.bash\nPATH=" + Quoted(program_dir) +
      ":$PATH\nCOMP_LINE=" + Quoted(c.line) +
      "\nCOMP_POINT=${#COMP_LINE}\nCOMP_WORDS=(";
  for (const std::string& word : c.words) script += Quoted(word) + " ";
  script +=
      ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
      "_airdist airdist \"${COMP_WORDS[COMP_CWORD]}\" "
      "\"${COMP_WORDS[COMP_CWORD-1]}\" 2>/dev/null\n"
      "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
  char path[] = "/tmp/airdist_completion_XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_EQ(write(fd, script.data(), script.size()),
            static_cast<ssize_t>(script.size()));
  close(fd);
  std::vector<std::string> offered;
  FILE* bash =
      popen(("bash --norc --noprofile " + std::string(path)).c_str(), "r");
  char line[256];
  while (bash != nullptr && std::fgets(line, sizeof line, bash) != nullptr) {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty()) offered.push_back(text);
  }
  if (bash != nullptr) pclose(bash);
  unlink(path);
  return offered;
}

class CompletionTest : public testing::TestWithParam<Case> {};

TEST_P(CompletionTest, OffersExactly) {
  if (access(kBashCompletion, R_OK) != 0) GTEST_SKIP() << "no bash-completion";
  EXPECT_EQ(Complete(GetParam()), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompletionTest,
    testing::Values(
        Case{"CityInAnyCase", "airdist zu", {"airdist", "zu"}, {"ZURICH"}},
        // Bare names, which readline quotes as it inserts them.
        Case{"NamesWithBlanksBare",
             "airdist lon",
             {"airdist", "lon"},
             {"LONDON", "LONG BEACH"}},
        Case{"AfterAQuote",
             "airdist 'new y",
             {"airdist", "'new y"},
             {"NEW YORK JFK", "NEW YORK LGA"}},
        Case{"AfterADoubleQuote",
             "airdist \"st. l",
             {"airdist", "\"st. l"},
             {"ST. LOUIS"}},
        Case{"BlanksEscaped",
             "airdist new\\ york\\ l",
             {"airdist", "new\\ york\\ l"},
             {"NEW YORK LGA"}},
        Case{"SecondCity",
             "airdist LONDON par",
             {"airdist", "LONDON", "par"},
             {"PARIS"}},
        Case{"SharedNameOnce", "airdist rom", {"airdist", "rom"}, {"ROME"}},
        // Codes: any after the sign; bare where no name begins so.
        Case{"CodesAfterTheSign",
             "airdist @egll",
             {"airdist", "@egll"},
             {"@EGLL"}},
        Case{"AnyCodeAfterTheSign",
             "airdist @los",
             {"airdist", "@los"},
             {"@LOS", "@LOSM"}},
        Case{"BareCodesWhereNoNameBegins",
             "airdist lhr",
             {"airdist", "lhr"},
             {"LHR"}},
        Case{
            "ANameBeforeTheCodes", "airdist zu", {"airdist", "zu"}, {"ZURICH"}},
        Case{"ListPrefix",
             "airdist --list tor",
             {"airdist", "--list", "tor"},
             {"TORONTO"}},
        Case{"Options",
             "airdist --",
             {"airdist", "--"},
             {"--format=", "--model=", "--line=", "--course", "--points=",
              "--step=", "--decimals=", "--explain", "--direct", "--matrix",
              "--units=", "--near", "--count=", "--kind=", "--batch", "--list",
              "--airports", "--help", "--version"}},
        Case{"NearKind",
             "airdist --near --kind=c",
             {"airdist", "--near", "--kind=c"},
             {"cities"}},
        Case{"DirectPlace",
             "airdist --direct lon",
             {"airdist", "--direct", "lon"},
             {"LONDON", "LONG BEACH"}},
        Case{"NothingForDirectCourse",
             "airdist --direct LONDON ",
             {"airdist", "--direct", "LONDON", ""},
             {}},
        Case{"NothingForDirectDistance",
             "airdist --direct LONDON -9",
             {"airdist", "--direct", "LONDON", "-9"},
             {}},
        Case{"ShortAndLongOptions",
             "airdist -",
             {"airdist", "-"},
             {"-f",          "--format=", "-m",        "--model=",
              "--line=",     "--course",  "--points=", "--step=",
              "--decimals=", "--explain", "--direct",  "--matrix",
              "--units=",    "--near",    "--count=",  "--kind=",
              "-b",          "--batch",   "-l",        "--list",
              "--airports",  "-h",        "--help",    "-V",
              "--version"}},
        Case{"ShortFormatAsNextWord",
             "airdist -f g",
             {"airdist", "-f", "g"},
             {"geojson"}},
        Case{
            "ShortFormatJoined", "airdist -fj", {"airdist", "-fj"}, {"-fjson"}},
        Case{"ShortFormatJoinedAll",
             "airdist -fs",
             {"airdist", "-fs"},
             {"-fsvg"}},
        Case{"ShortModelAsNextWord",
             "airdist LONDON -m ",
             {"airdist", "LONDON", "-m", ""},
             {"sphere", "wgs84"}},
        Case{"ShortModelJoined",
             "airdist -ms",
             {"airdist", "-ms"},
             {"-msphere"}},
        Case{
            "NothingForStep", "airdist --step ", {"airdist", "--step", ""}, {}},
        Case{"FileAfterShortBatch",
             "airdist -b cli/airdist.ba",
             {"airdist", "-b", "cli/airdist.ba"},
             {"cli/airdist.bash"}},
        Case{"ShortListPrefix",
             "airdist -l tor",
             {"airdist", "-l", "tor"},
             {"TORONTO"}},
        Case{"FormatAfterEquals",
             "airdist --format=j",
             {"airdist", "--format", "=", "j"},
             {"json"}},
        Case{"FormatAsNextWord",
             "airdist --format ",
             {"airdist", "--format", ""},
             {"text", "csv", "json", "geojson", "svg"}},
        Case{"ModelAfterEquals",
             "airdist --model=w",
             {"airdist", "--model", "=", "w"},
             {"wgs84"}},
        Case{"ModelAsNextWord",
             "airdist LONDON --model ",
             {"airdist", "LONDON", "--model", ""},
             {"sphere", "wgs84"}},
        Case{"LineAfterEquals",
             "airdist --line=r",
             {"airdist", "--line", "=", "r"},
             {"rhumb"}},
        Case{"LineAsNextWord",
             "airdist LONDON --line ",
             {"airdist", "LONDON", "--line", ""},
             {"great-circle", "rhumb"}},
        Case{"DecimalsAfterEquals",
             "airdist --decimals=",
             {"airdist", "--decimals", "=", ""},
             {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        Case{"NothingForPoints",
             "airdist --points ",
             {"airdist", "--points", ""},
             {}},
        Case{"UnitsAfterEquals",
             "airdist --units=",
             {"airdist", "--units", "=", ""},
             {"km", "mi", "nmi"}},
        Case{"UnitsAsNextWord",
             "airdist --units n",
             {"airdist", "--units", "n"},
             {"nmi"}},
        // Each word after a comma, those before it kept.
        Case{"UnitsAfterAComma",
             "airdist --units=km,m",
             {"airdist", "--units", "=", "km,m"},
             {"km,mi"}},
        Case{"MatrixPlaces",
             "airdist --matrix LONDON par",
             {"airdist", "--matrix", "LONDON", "par"},
             {"PARIS"}},
        Case{"FileAfterBatch",
             "airdist --batch cli/airdist.ba",
             {"airdist", "--batch", "cli/airdist.ba"},
             {"cli/airdist.bash"}}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace airdist
