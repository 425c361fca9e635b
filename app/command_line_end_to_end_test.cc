// The real program on the command line: arguments in, exit status, exact
// standard output and standard error out; output to a full device and to
// a closed pipe; and, with no arguments at all, the dialogue byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace airdist {
namespace {

using Clock = std::chrono::steady_clock;

enum class Stdout { kPipe, kFull, kClosedPipe };

struct Ran {
  std::string out;
  std::string err;
  int status = -1;  // exit status; 128 + signal; -1: did not end in time
};

// How the child differs from a plain start.
struct ChildSetup {
  int stdin_fd = -1;  // standard input; -1: a pipe with the input
  rlim_t address_space = RLIM_INFINITY;  // bytes the child may map
};

// Starts the program with `args` (none: argv holds only its name) on the
// given descriptors; the child keeps no other.
pid_t Start(const std::vector<std::string>& args, int in, int out, int err,
            const ChildSetup& setup = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (setup.address_space != RLIM_INFINITY) {
    const rlimit limit{setup.address_space, setup.address_space};
    setrlimit(RLIMIT_AS, &limit);
  }
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  for (int fd = 3; fd < 64; ++fd) close(fd);
  std::vector<char*> argv = {const_cast<char*>("airdist")};
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  execv(AIRDIST_BINARY, argv.data());
  _exit(127);
}

// Runs the program with `args` (none: argv holds only its name), `input`
// written to its standard input, which is then closed. Every run has a
// deadline, so a hang fails the test instead of stalling it.
Ran RunProgram(const std::vector<std::string>& args, const std::string& input,
               Stdout where = Stdout::kPipe, const ChildSetup& setup = {}) {
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const int full = open("/dev/full", O_WRONLY);
  if (where == Stdout::kClosedPipe) close(out[0]);
  const pid_t pid =
      Start(args, setup.stdin_fd >= 0 ? setup.stdin_fd : in[0],
            where == Stdout::kFull ? full : out[1], err[1], setup);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  close(full);
  if (where == Stdout::kClosedPipe) out[0] = -1;
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  Ran ran;
  size_t written = 0;
  if (input.empty()) {
    close(in[1]);
    in[1] = -1;
  }
  while (Clock::now() < deadline &&
         (in[1] >= 0 || out[0] >= 0 || err[0] >= 0)) {
    pollfd polls[3] = {
        {in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    if (poll(polls, 3, 100) <= 0) continue;
    if (in[1] >= 0 && polls[0].revents != 0) {
      const ssize_t n =
          write(in[1], input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      if (n < 0 || written == input.size()) {
        close(in[1]);
        in[1] = -1;
      }
    }
    for (int i : {1, 2}) {
      int& fd = i == 1 ? out[0] : err[0];
      if (fd < 0 || polls[i].revents == 0) continue;
      char block[65536];
      const ssize_t n = read(fd, block, sizeof block);
      if (n <= 0) {
        close(fd);
        fd = -1;
      } else {
        (i == 1 ? ran.out : ran.err).append(block, static_cast<size_t>(n));
      }
    }
  }
  for (int fd : {in[1], out[0], err[0]}) {
    if (fd >= 0) close(fd);
  }
  int status = 0;
  while (Clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ran.status =
          WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return ran;
    }
    poll(nullptr, 0, 5);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return ran;
}

const std::string kTry = "Try 'airdist --help'.\n";
const std::string kCsvHeader =
    "origin_number,origin,destination_number,destination,arc_degrees,"
    "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
    "model\n";

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  int status;
  std::string out;
  std::string err;
};

class EndToEndTest : public testing::TestWithParam<Case> {};

TEST_P(EndToEndTest, StatusAndBothOutputs) {
  const Case& c = GetParam();
  const Ran ran = RunProgram(c.args, c.input);
  EXPECT_EQ(ran.status, c.status);
  EXPECT_EQ(ran.out, c.out);
  EXPECT_EQ(ran.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndToEndTest,
    testing::Values(
        Case{"NearAPosition",
             {"--near", "--count=2", "--kind=cities", "51.47,-0.45"},
             "",
             0,
             "THE DISTANCE FROM 51.47,-0.45 TO LONDON IS:\n"
             "    19.5 STATUTE MILES      16.9 NAUTICAL MILES      31.3 "
             "KILOMETERS\n"
             "INITIAL COURSE 83.7  FINAL COURSE 84.1\n"
             "THE DISTANCE FROM 51.47,-0.45 TO LIVERPOOL IS:\n"
             "   171.2 STATUTE MILES     148.8 NAUTICAL MILES     275.5 "
             "KILOMETERS\n"
             "INITIAL COURSE 322.5  FINAL COURSE 320.5\n",
             ""},
        // Blank lines and comments answer nothing; a bad line its record.
        Case{"NearBatchInStepWithItsLines",
             {"-b", "--near", "--count=1", "--kind=cities", "-fjson"},
             "TOKYO\n\n# c\nnowhere\n",
             1,
             "{\"line\":1,\"origin\":{\"number\":304,\"name\":\"TOKYO\","
             "\"latitude\":35.75,\"longitude\":139.75},\"destination\":{"
             "\"number\":275,\"name\":\"SHANGHAI\",\"latitude\":31.2222,"
             "\"longitude\":121.4581},\"arc_degrees\":15.8857,"
             "\"statute_miles\":1097.9,\"nautical_miles\":954.1,"
             "\"kilometers\":1766.5,\"initial_course\":258.7,"
             "\"final_course\":248.5,\"model\":\"sphere\",\"error\":null}\n"
             "{\"line\":4,\"origin\":null,\"destination\":null,"
             "\"arc_degrees\":null,\"statute_miles\":null,"
             "\"nautical_miles\":null,\"kilometers\":null,"
             "\"initial_course\":null,\"final_course\":null,\"model\":null,"
             "\"error\":\"no city 'nowhere'\"}\n",
             "airdist: line 4: no city 'nowhere'\n"},
        Case{"NearWithoutAPlace",
             {"--near"},
             "",
             2,
             "",
             "airdist: --near takes one PLACE\n" + kTry},
        // The usual spelling finds the row; the output gives its own name.
        Case{"AliasesPrintTheTablesNames",
             {"brussels", "sao paulo"},
             "",
             0,
             "THE DISTANCE FROM BRUSSELLS TO SAO PAULA IS:\n"
             " 6,004.7 STATUTE MILES   5,217.9 NAUTICAL MILES   9,661.6 "
             "KILOMETERS\n",
             ""},
        Case{"SharedNameListsPositions",
             {"syracuse", "london"},
             "",
             1,
             "",
             "airdist: 'syracuse' matches 2 cities: 294 SYRACUSE "
             "(43.0511,-76.1539), 295 SYRACUSE (43.1122,-76.1089); give a "
             "number\n"},
        Case{"Pair",
             {"LONDON", "PARIS"},
             "",
             0,
             "THE DISTANCE FROM LONDON TO PARIS IS:\n"
             "   211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 "
             "KILOMETERS\n",
             ""},
        Case{"Csv",
             {"tokyo", "--format", "csv", "#246"},
             "",
             0,
             kCsvHeader +
                 "304,TOKYO,246,RIO DE JANEIRO,166.8887,11534.2,10022.9,"
                 "18558.5,12.2,169.3,sphere\n",
             ""},
        Case{"NotFound",
             {"LONDON", "MONTEVIDEU"},
             "",
             1,
             "",
             "airdist: no city 'MONTEVIDEU'; did you mean 190 MONTIVIDEO?\n"},
        Case{"Ambiguous",
             {"NEW YORK", "LONDON"},
             "",
             1,
             "",
             "airdist: 'NEW YORK' matches 2 cities: 202 NEW YORK JFK, 203 NEW "
             "YORK LGA; give a number\n"},
        Case{"UnknownOption",
             {"--metric", "LONDON", "PARIS"},
             "",
             2,
             "",
             "airdist: unknown option '--metric'\n" + kTry},
        Case{"ControlBytesEscaped",
             {"--format=\x1b[2Jx", "LONDON", "PARIS"},
             "",
             2,
             "",
             "airdist: unknown format '\\x1B[2Jx'; use text, csv, json, "
             "geojson or svg\n" +
                 kTry},
        Case{"MissingValue",
             {"LONDON", "PARIS", "--format"},
             "",
             2,
             "",
             "airdist: option '--format' needs a value\n" + kTry},
        Case{"OneCity",
             {"LONDON"},
             "",
             2,
             "",
             "airdist: one city alone; give two or more\n" + kTry},
        Case{"Version",
             {"--version"},
             "",
             0,
             "airdist " AIRDIST_VERSION "\n"
             "Copyright (C) 2026 the airdist developers\n"
             "License MIT: <https://opensource.org/licenses/MIT>.\n"
             "This is free software: you are free to change and redistribute "
             "it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n",
             ""},
        Case{
            "ListJson",
            {"--list=zur", "--format=json"},
            "",
            0,
            R"({"number":337,"name":"ZURICH","latitude":47.3833,"longitude":8.55})"
            "\n",
            ""},
        Case{"BatchFromStandardInput",
             {"--format=csv", "--batch", "-"},
             "# pairs\r\nLONDON , PARIS\r\nATLANTIS,ROME\r\n",
             1,
             "line," + kCsvHeader.substr(0, kCsvHeader.size() - 1) +
                 ",error\n"
                 "2,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
                 "sphere,\n"
                 "3,,,,,,,,,,,,no city 'ATLANTIS'; did you mean 16 ATLANTA?\n",
             "airdist: line 3: no city 'ATLANTIS'; did you mean 16 ATLANTA?\n"},
        Case{"BatchFileMissing",
             {"--batch", "/nonexistent/pairs"},
             "",
             1,
             "",
             "airdist: cannot open '/nonexistent/pairs': No such file or "
             "directory\n"},
        Case{"BatchFileIsADirectory",
             {"--batch", "/"},
             "",
             1,
             "",
             "airdist: cannot read '/': Is a directory\n"},
        Case{"EllipsoidWithCourse",
             {"--course", "LONDON", "PARIS", "--model", "wgs84"},
             "",
             0,
             "THE DISTANCE FROM LONDON TO PARIS ON THE ELLIPSOID IS:\n"
             "   211.2 STATUTE MILES     183.6 NAUTICAL MILES     340.0 "
             "KILOMETERS\n"
             "INITIAL COURSE 149.4  FINAL COURSE 151.2\n",
             ""},
        Case{"TooFewPoints",
             {"--points=1", "LONDON", "PARIS"},
             "",
             2,
             "",
             "airdist: --points takes a whole number from 2 to 100000, not "
             "'1'\n" +
                 kTry},
        Case{"ExplainABatch",
             {"--batch", "--explain"},
             "LONDON,PARIS\n",
             2,
             "",
             "airdist: --explain takes one pair of cities, not --batch\n" +
                 kTry}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

// A position is read the same on every path that takes one: exponents as
// numbers, and a sum, a sign beside a letter or a stray blank refused with
// status 1 (each was answered as another place, with status 0).
INSTANTIATE_TEST_SUITE_P(
    Positions, EndToEndTest,
    testing::Values(
        Case{"RouteWithExponent",
             {"-f", "csv", "1e-7,51.5", "LONDON"},
             "",
             0,
             kCsvHeader + ",\"0.0000001,51.5\",167,LONDON,67.1994,4644.4,"
                          "4035.8,7472.8,328.1,301.9,sphere\n",
             ""},
        Case{"RouteWithASum",
             {"LONDON", "51+30,3", "PARIS"},
             "",
             1,
             "",
             "airdist: '51+30,3' is not a position: latitude 51+30 has a sign "
             "inside\n"},
        Case{"BatchFields",
             {"--batch", "-", "-f", "csv"},
             "\"1e-05,0.5\",LONDON\n-33.9S 151.2E,LONDON\n",
             1,
             "line," + kCsvHeader.substr(0, kCsvHeader.size() - 1) +
                 ",error\n"
                 "1,,\"0.00001,0.5\",167,LONDON,51.5017,3559.4,3093.1,5727.1,"
                 "359.6,359.4,sphere,\n"
                 "2,,,,,,,,,,,,'-33.9S 151.2E' is not a position: latitude "
                 "-33.9S has both a sign and a hemisphere letter\n",
             "airdist: line 2: '-33.9S 151.2E' is not a position: latitude "
             "-33.9S has both a sign and a hemisphere letter\n"},
        Case{"ExplainOutOfRange",
             {"--explain", "90.0000001,0", "LONDON"},
             "",
             1,
             "",
             "airdist: '90.0000001,0' is not a position: latitude 90.0000001 "
             "not in -90..90\n"},
        Case{"ExplainWithExponent",
             {"--explain", "1.5e+01,0", "LONDON"},
             "",
             0,
             "15,0 TO LONDON\n"
             "stored degrees (north and west positive, single precision):\n"
             "  15,0    latitude 15          longitude 0\n"
             "  LONDON  latitude 51.5        longitude 0\n"
             "radians (degrees / 57.295773, single precision):\n"
             "  15,0    latitude 0.26179942  longitude 0\n"
             "  LONDON  latitude 0.89884466  longitude 0\n"
             "arc (central angle by the law of cosines): 36.499996 degrees\n"
             "factor per degree of arc, and the Earth radius it implies "
             "(factor x 180 / pi):\n"
             "  statute miles   69.113 per degree    radius 3959.9 mi = 6372.8 "
             "km\n"
             "  nautical miles  60.0576 per degree   radius 3441.0 nmi = "
             "6372.8 km\n"
             "  kilometers      111.203 per degree   radius 6371.5 km\n"
             "sphere against WGS84 ellipsoid      sphere   ellipsoid  "
             "difference\n"
             "  statute miles                   2522.624    2515.760       "
             "6.865  0.273 %\n"
             "  nautical miles                  2192.102    2186.135       "
             "5.967  0.273 %\n"
             "  kilometers                      4058.909    4048.723      "
             "10.186  0.252 %\n"
             "the ellipsoid's arc on its auxiliary sphere: 36.454255 "
             "degrees\n",
             ""},
        Case{"DirectWithExponents",
             {"--direct", "-f", "csv", "1e-05,0.5", "9e1", "1e2"},
             "",
             0,
             "origin_number,origin,course,arc_degrees,statute_miles,"
             "nautical_miles,kilometers,reached,reached_latitude,"
             "reached_longitude,final_course,model\n"
             ",\"0.00001,0.5\",90.0,0.8993,62.2,54.0,100.0,"
             "\"0.000009827171,1.3992563\",0.000009827171,1.3992563,90.0,"
             "sphere\n",
             ""},
        Case{"DirectWithANoBreakSpace",
             {"--direct", "51.5\xC2\xA0-0.1,3", "90", "100"},
             "",
             1,
             "",
             "airdist: '51.5\\xC2\\xA0-0.1,3' is not a position: latitude "
             "51.5\\xC2\\xA0-0.1 has a stray U+00A0\n"},
        Case{"DirectCourseSum",
             {"--direct", "LONDON", "90+10", "100"},
             "",
             1,
             "",
             "airdist: '90+10' is not a course: give degrees true, as 90 or "
             "45:30\n"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

// The ellipsoid's figures as GeodSolve gives them for the table's
// positions (east positive): the distance in kilometres and both courses.
std::vector<double> GeodSolve(const std::string& positions) {
  const std::string command =
      "echo '" + positions + "' | GeodSolve -i -p 6 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  double azimuth1 = 0, azimuth2 = 0, meters = 0;
  const bool read = pipe != nullptr && fscanf(pipe, "%lf %lf %lf", &azimuth1,
                                              &azimuth2, &meters) == 3;
  if (pipe != nullptr) pclose(pipe);
  if (!read) {
    ADD_FAILURE() << "GeodSolve gave no answer to: " << command;
    return {};
  }
  const auto course = [](double azimuth) {
    return azimuth < 0 ? azimuth + 360 : azimuth;
  };
  return {meters / 1000, course(azimuth1), course(azimuth2)};
}

TEST(EndToEndTest, TheEllipsoidAgreesWithGeodSolve) {
  const struct {
    const char* pair;
    const char* positions;  // latitude and longitude, east positive
  } kPairs[] = {
      {"LONDON,PARIS", "51.5 0 48.8441 2.3562"},
      {"NOME,TOKYO", "64.5 -165.417 35.75 139.75"},
      {"TOKYO,RIO DE JANEIRO", "35.75 139.75 -22.8953 -43.2228"},
  };
  std::string input;
  for (const auto& p : kPairs) input += std::string(p.pair) + "\n";
  const Ran ran =
      RunProgram({"--batch", "--model=wgs84", "--format=csv"}, input);
  ASSERT_EQ(ran.status, 0) << ran.err;
  std::vector<std::string> rows;
  for (size_t at = ran.out.find('\n') + 1, end;
       (end = ran.out.find('\n', at)) != std::string::npos; at = end + 1) {
    rows.push_back(ran.out.substr(at, end - at));
  }
  ASSERT_EQ(rows.size(), std::size(kPairs));
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> fields;
    for (size_t at = 0, end; at <= rows[i].size(); at = end + 1) {
      end = std::min(rows[i].find(',', at), rows[i].size());
      fields.push_back(rows[i].substr(at, end - at));
    }
    // The line first, the error last.
    ASSERT_EQ(fields.size(), 13u) << rows[i];
    EXPECT_EQ(fields[0], std::to_string(i + 1));
    EXPECT_EQ(fields[11], "wgs84");
    EXPECT_EQ(fields[12], "");
    const std::vector<double> expected = GeodSolve(kPairs[i].positions);
    ASSERT_EQ(expected.size(), 3u);
    // Rounded to a tenth by the program: within half a tenth, and a
    // little more for the difference of the singles from the decimals.
    EXPECT_NEAR(std::stod(fields[8]), expected[0], 0.051) << kPairs[i].pair;
    EXPECT_NEAR(std::stod(fields[9]), expected[1], 0.051) << kPairs[i].pair;
    EXPECT_NEAR(std::stod(fields[10]), expected[2], 0.051) << kPairs[i].pair;
  }
}

TEST(EndToEndTest, NomeToTokyoInGeoJsonCrossesTheAntimeridian) {
  const Ran ran = RunProgram({"--format=geojson", "NOME", "TOKYO"}, "");
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.out.rfind(R"({"type":"FeatureCollection","features":[)", 0),
            0u);
  EXPECT_NE(ran.out.find(R"({"type":"MultiLineString","coordinates":[[[)"
                         R"(-165.417,64.5],)"),
            std::string::npos);
  EXPECT_NE(ran.out.find("[-180,"), std::string::npos);
  EXPECT_NE(ran.out.find("[180,"), std::string::npos);
  EXPECT_EQ(ran.out.substr(ran.out.size() - 3), "]}\n");
}

TEST(EndToEndTest, HelpGoesToStandardOutput) {
  const Ran ran = RunProgram({"--help"}, "");
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out.rfind("Usage: airdist", 0), 0u);
  EXPECT_EQ(ran.err, "");
}

TEST(EndToEndTest, AFullDeviceIsReported) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"LONDON", "PARIS"},
        std::vector<std::string>{"--list"},
        std::vector<std::string>{"--help"}}) {
    const Ran ran = RunProgram(args, "", Stdout::kFull);
    EXPECT_EQ(ran.status, 1) << args[0];
    EXPECT_EQ(ran.err,
              "airdist: cannot write standard output: No space left on "
              "device\n");
  }
}

// Reads from `fd` until `text` has arrived or the deadline passed.
std::string ReadUntil(int fd, const std::string& text,
                      Clock::time_point deadline) {
  std::string got;
  while (got.find(text) == std::string::npos && Clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    char block[4096];
    const ssize_t n = read(fd, block, sizeof block);
    if (n <= 0) break;
    got.append(block, static_cast<size_t>(n));
  }
  return got;
}

// A reader that has read enough ends the program as it ends `seq`: by
// SIGPIPE, with nothing on standard error, however the program was started.
TEST(EndToEndTest, AClosedPipeEndsQuietlyBySigpipe) {
  const int kBySigpipe = 128 + SIGPIPE;
  // The test runs its children with SIGPIPE ignored; this one also blocked.
  for (const bool blocked : {false, true}) {
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigprocmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &pipe_signal, nullptr);
    const Ran ran =
        RunProgram({"--list", "--format=json"}, "", Stdout::kClosedPipe);
    sigprocmask(SIG_UNBLOCK, &pipe_signal, nullptr);
    EXPECT_EQ(ran.status, kBySigpipe) << blocked;
    EXPECT_EQ(ran.err, "") << blocked;
  }
}

// `airdist --format=csv --points=100000 LONDON TOKYO | head -1`.
TEST(EndToEndTest, AReaderThatStopsEarlyEndsTheRunQuietly) {
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  int out[2], err[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(err), 0);
  const int devnull = open("/dev/null", O_RDONLY);
  const pid_t pid =
      Start({"--format=csv", "--points=100000", "LONDON", "TOKYO"}, devnull,
            out[1], err[1]);
  close(devnull);
  close(out[1]);
  close(err[1]);
  EXPECT_EQ(ReadUntil(out[0], "\n", deadline).rfind("origin_number,", 0), 0u);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::string said;
  char block[4096];
  for (ssize_t n; (n = read(err[0], block, sizeof block)) > 0;) {
    said.append(block, static_cast<size_t>(n));
  }
  close(err[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
  EXPECT_EQ(said, "");
}

TEST(EndToEndTest, ABatchStopsWhenItsOutputIsLost) {
  // More input than the pipes hold: the program must stop reading and end,
  // not block on a write or read on to the end.
  std::string input;
  while (input.size() < 4000000) input += "LONDON,PARIS\n";
  const Ran full = RunProgram({"--batch"}, input, Stdout::kFull);
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err,
            "airdist: cannot write standard output: No space left on "
            "device\n");
  const Ran closed = RunProgram({"--batch"}, input, Stdout::kClosedPipe);
  EXPECT_EQ(closed.status, 128 + SIGPIPE);
  EXPECT_EQ(closed.err, "");
}

TEST(EndToEndTest, ALargeBatchStreamsThrough) {
  std::string input;
  for (int i = 0; i < 50000; ++i)
    input += std::to_string(1 + i % 337) + ",LONDON\n";
  const Ran ran = RunProgram({"--batch", "--format=csv"}, input);
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 50001);
  EXPECT_EQ(ran.err, "");
}

TEST(EndToEndTest, ABatchAnswersEachLineBeforeTheNextArrives) {
  // A coprocess: one pair written, its answer awaited, then the next.
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = Start({"--batch", "--format=csv"}, in[0], out[1], 2);
  close(in[0]);
  close(out[1]);
  ASSERT_EQ(write(in[1], "LONDON,PARIS\n", 13), 13);
  EXPECT_NE(ReadUntil(out[0], "sphere,\n", deadline).find("1,167,LONDON,218"),
            std::string::npos);
  ASSERT_EQ(write(in[1], "PARIS,LONDON\n", 13), 13);
  EXPECT_NE(ReadUntil(out[0], "sphere,\n", deadline).find("2,218,PARIS,167"),
            std::string::npos);
  close(in[1]);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Started by a program that left standard input non-blocking, the batch
// waits for its lines as the dialogue does.
TEST(EndToEndTest, ABatchWaitsOnANonBlockingStandardInput) {
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  int in[2], out[2], err[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(err), 0);
  fcntl(in[0], F_SETFL, O_NONBLOCK);  // shared with the child's copy
  const pid_t pid = Start({"--batch", "--format=csv"}, in[0], out[1], err[1]);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  poll(nullptr, 0, 100);  // the program reads before the line comes
  ASSERT_EQ(write(in[1], "LONDON,PARIS\n", 13), 13);
  close(in[1]);
  EXPECT_NE(ReadUntil(out[0], "sphere\n", deadline).find("167,LONDON,218"),
            std::string::npos);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(ReadUntil(err[0], "\n", deadline), "");
  close(err[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Standard input that cannot be read is a failure to report, not its end;
// the dialogue's screen is what the end of input would leave.
TEST(EndToEndTest, AnUnreadableStandardInputIsReported) {
  const std::string screen_at_the_end = RunProgram({}, "").out;
  const int directory = open("/", O_RDONLY);
  ASSERT_GE(directory, 0);
  const Ran dialogue = RunProgram({}, "", Stdout::kPipe, {directory});
  const Ran batch = RunProgram({"--batch"}, "", Stdout::kPipe, {directory});
  close(directory);
  for (const Ran& ran : {dialogue, batch}) {
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "airdist: cannot read standard input: Is a directory\n");
  }
  EXPECT_EQ(dialogue.out, screen_at_the_end);
}

// Memory that runs out is reported like any other failure, not by an
// abort.
TEST(EndToEndTest, RunningOutOfMemoryIsReported) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit the limit";
#endif
  ChildSetup small;
  small.address_space = 16 << 20;
  // Enough for a plain run: the limit is what the long one runs into.
  const Ran plain = RunProgram({"LONDON", "PARIS"}, "", Stdout::kPipe, small);
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
  const Ran ran = RunProgram({"--points=100000", "--format=json", "LONDON",
                              "TOKYO", "SYDNEY", "RIO", "LONDON"},
                             "", Stdout::kPipe, small);
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "airdist: out of memory\n");
}

// With no arguments, whatever is on the command line's mind, the program
// is the dialogue: the whole transcript of a short session, exact.
TEST(EndToEndTest, NoArgumentsIsTheDialogueByteForByte) {
  const Ran ran = RunProgram({}, "london\nparis\nN\n");
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.out,
            "\r\n\r\n\r\n"
            "AIRLINE DISTANCES BETWEEN CITIES\r\n"
            "PLEASE WAIT FOR ARRAYS TO BE SET UP.\r\n"
            "\r\n\r\n"
            "If you are not sure of the spelling of a city,\r\n"
            "type in only the first letters of which you are confident.\r\n"
            "\r\n"
            "TYPE IN CITY OF ORIGIN ? london\r\n"
            " 167          LONDON\r\n"
            "\r\n"
            "TYPE IN DESTINATION CITY NAME ? paris\r\n"
            " 218          PARIS\r\n"
            "\r\n"
            "THE DISTANCE FROM LONDON TO PARIS IS:\r\n"
            "   211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 "
            "KILOMETERS\r\n"
            "\r\n"
            "RUN AGAIN? N\r\n");
}

// An empty argument is an argument: the command line, not the dialogue.
TEST(EndToEndTest, AnEmptyArgumentIsTheCommandLine) {
  const Ran ran = RunProgram({""}, "LONDON\nPARIS\nN\n");
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.out, "");
}

}  // namespace
}  // namespace airdist
