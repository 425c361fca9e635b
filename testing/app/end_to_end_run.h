// Test support: the real program on the command line, started on pipes
// of its own: arguments in, exit status, standard output and standard
// error out, or its output on a full device or a closed pipe. Every run
// has a deadline, so a hang fails the test instead of stalling it. And a
// case of such a run, for the tables of the end-to-end tests.
#ifndef AIRDIST_TESTING_APP_END_TO_END_RUN_H_
#define AIRDIST_TESTING_APP_END_TO_END_RUN_H_

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace airdist {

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
            const ChildSetup& setup = {});

// Runs the program with `args` (none: argv holds only its name), `input`
// written to its standard input, which is then closed.
Ran RunProgram(const std::vector<std::string>& args, const std::string& input,
               Stdout where = Stdout::kPipe, const ChildSetup& setup = {});

inline const std::string kTry = "Try 'airdist --help'.\n";
inline const std::string kCsvHeader =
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

}  // namespace airdist

#endif  // AIRDIST_TESTING_APP_END_TO_END_RUN_H_
