// The real program at the edges of its input, in a chosen environment:
// a spreadsheet's byte-order mark, line ends inside quotes, a line that
// would flood standard error, the locale's character set in messages, and
// the options' smaller rules. Exact status, standard output and error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "testing/app/child_process.h"

namespace airdist {
namespace {

struct Ran {
  std::string out;
  std::string err;
  int status = -1;
};

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// Runs the program with `args`, `input` on its standard input (a file),
// and nothing in its environment but `env`.
Ran RunAirdist(const std::vector<std::string>& args,
               const std::string& input = "",
               const std::vector<std::string>& env = {"LC_ALL=C"}) {
  char dir_template[] = "/tmp/airdist-edges-XXXXXX";
  const char* dir = mkdtemp(dir_template);
  if (dir == nullptr) {
    FailedCall("mkdtemp");
    return {};
  }
  const std::string in = std::string(dir) + "/in";
  const std::string out = std::string(dir) + "/out";
  const std::string err = std::string(dir) + "/err";
  std::ofstream(in, std::ios::binary) << input;
  const pid_t pid = fork();
  if (pid == 0) {
    const int fds[] = {open(in.c_str(), O_RDONLY),
                       open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                       open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    for (int fd = 0; fd < 3; ++fd) dup2(fds[fd], fd);
    for (int fd = 3; fd < 64; ++fd) close(fd);
    std::vector<char*> argv = {const_cast<char*>("airdist")};
    for (const std::string& arg : args) {
      argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : env) {
      envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    execve(AIRDIST_BINARY, argv.data(), envp.data());
    _exit(127);
  }
  Ran ran;
  ran.status = WaitForChild(pid, Clock::now() + std::chrono::seconds(20));
  ran.out = ReadWhole(out);
  ran.err = ReadWhole(err);
  for (const std::string& path : {in, out, err}) unlink(path.c_str());
  rmdir(dir);
  return ran;
}

const std::string kHeader =
    "line,origin_number,origin,destination_number,destination,arc_degrees,"
    "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
    "model,error\n";
const std::string kLondonParis =
    "167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,sphere,\n";
const std::string kTry = "Try 'airdist --help'.\n";

// Excel's "CSV UTF-8": a byte-order mark, CR LF, a comment.
TEST(CommandLineEdgesTest, ABatchMaySpeakExcel) {
  const Ran ran =
      RunAirdist({"--batch", "-fcsv"},
                 "\xEF\xBB\xBF# from a spreadsheet\r\nLONDON,PARIS\r\n");
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.out, kHeader + "2," + kLondonParis);
  const Ran first = RunAirdist({"--batch"}, "\xEF\xBB\xBFLONDON,PARIS\n");
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.err, "");
}

TEST(CommandLineEdgesTest, ALineEndInsideQuotesIsOneRecord) {
  const Ran ran = RunAirdist({"--batch", "-fcsv"},
                             "\"NEW YORK\nJFK\",LONDON\nLONDON,PARIS\n");
  EXPECT_EQ(ran.status, 1);
  const std::string message =
      "no city 'NEW YORK\\x0AJFK'; did you mean 202 NEW YORK JFK?";
  EXPECT_EQ(ran.out,
            kHeader + "1,,,,,,,,,,,," + message + "\n3," + kLondonParis);
  EXPECT_EQ(ran.err, "airdist: line 1: " + message + "\n");
}

// A line of 4,000 commas: one message of a bounded length, on standard
// error and in the error record.
TEST(CommandLineEdgesTest, OneBadLineOneShortMessage) {
  const std::string message =
      "no origin; no city in field 2; no city in field 3; and 3998 more bad "
      "fields";
  const std::string input =
      std::string(4000, ',') + "\n" + std::string(3000, 'X') + ",PARIS\n";
  const std::string x_message = "no city '" + std::string(60, 'X') + "...'";
  const Ran csv = RunAirdist({"--batch", "-fcsv"}, input);
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.err, "airdist: line 1: " + message +
                         "\nairdist: line 2: " + x_message + "\n");
  EXPECT_EQ(csv.out, kHeader + "1,,,,,,,,,,,," + message + "\n2,,,,,,,,,,,," +
                         x_message + "\n");
  const Ran json = RunAirdist({"--batch", "-fjson"}, input);
  EXPECT_EQ(json.err, csv.err);
  EXPECT_NE(json.out.find("\"error\":\"" + message + "\"}\n"),
            std::string::npos)
      << json.out;
  EXPECT_LT(json.out.size(), 1000u);
}

// The locale's character set, from the environment: UTF-8 shows a name
// as typed; control bytes and broken sequences stay escaped either way.
TEST(CommandLineEdgesTest, MessagesSpeakTheLocalesCharacters) {
  const struct {
    std::vector<std::string> env;
    std::string shown;
  } kCases[] = {
      {{"LC_ALL=C.UTF-8"}, "z\xC3\xBCrich\\x1B\\xC3"},
      {{"LANG=en_US.UTF-8"}, "z\xC3\xBCrich\\x1B\\xC3"},
      {{"LC_ALL=C", "LANG=C.UTF-8"}, "z\\xC3\\xBCrich\\x1B\\xC3"},
      {{"LC_ALL=POSIX"}, "z\\xC3\\xBCrich\\x1B\\xC3"},
      {{}, "z\\xC3\\xBCrich\\x1B\\xC3"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.env));
    const Ran route = RunAirdist({"z\xC3\xBCrich\x1B\xC3", "PARIS"}, "", c.env);
    EXPECT_EQ(route.status, 1);
    EXPECT_EQ(route.out, "");
    EXPECT_EQ(route.err, "airdist: no city '" + c.shown + "'\n");
    const Ran batch = RunAirdist({"--batch", "-fcsv"},
                                 "z\xC3\xBCrich\x1B\xC3,PARIS\n", c.env);
    EXPECT_EQ(batch.out, kHeader + "1,,,,,,,,,,,,no city '" + c.shown + "'\n");
  }
  // A value cut in a message is cut between characters.
  std::string long_name;
  for (int i = 0; i < 70; ++i) long_name += "\xC3\xBC";
  const Ran cut = RunAirdist({long_name, "PARIS"}, "", {"LC_ALL=C.UTF-8"});
  EXPECT_EQ(cut.err,
            "airdist: no city '" + long_name.substr(0, 120) + "...'\n");
  // The numbers of the answers do not follow the locale.
  EXPECT_EQ(
      RunAirdist({"--format=csv", "LONDON", "PARIS"}, "", {"LC_ALL=C.UTF-8"})
          .out,
      RunAirdist({"--format=csv", "LONDON", "PARIS"}).out);
}

TEST(CommandLineEdgesTest, TheOptionsSmallerRules) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  } kCases[] = {
      {{"-l", "zzz", "-fcsv"}, 1, "", "airdist: no city begins with 'zzz'\n"},
      {{"--version", "--points=0"},
       2,
       "",
       "airdist: --points takes a whole number from 2 to 100000, not '0'\n" +
           kTry},
      {{"--explain", "london"},
       2,
       "",
       "airdist: --explain takes one pair of cities\n" + kTry},
      {{"--points=5", "--step=100", "LONDON", "PARIS"},
       2,
       "",
       "airdist: --points and --step cannot be used together\n" + kTry},
      {{"--decimals=01", "-fcsv", "LONDON", "PARIS"},
       0,
       "origin_number,origin,destination_number,destination,arc_degrees,"
       "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
       "model\n"
       "167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,sphere\n",
       ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Ran ran = RunAirdist(c.args);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
  }
}

}  // namespace
}  // namespace airdist
