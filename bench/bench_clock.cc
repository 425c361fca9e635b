// Runs a program and measures it from the outside, for bench/run.
//
//   bench_clock start RUNS PROMPT PROGRAM [ARGS...]
//     Starts PROGRAM RUNS times with pipes for standard input and output and
//     prints the median, the lowest and the highest number of microseconds
//     from the start until the bytes PROMPT have arrived on the output pipe.
//     Then it closes the input pipe (the end of input lets the program stop)
//     and reads the output to its end.
//
//   bench_clock runs RUNS PROGRAM [ARGS...] -- OTHER [ARGS...]
//     Starts PROGRAM and OTHER by turns, RUNS times each, so that both meet
//     the same load of the machine, with standard input from /dev/null and
//     standard output on a pipe that is read to its end; prints for each,
//     PROGRAM's line first, the median, the lowest and the highest number
//     of microseconds from the start until the program has ended.
//
//   bench_clock pairs RUNS PROGRAM [ARGS...] -- OTHER [ARGS...]
//     The same rounds as `runs`, each round's two times taken as a ratio,
//     PROGRAM's over OTHER's; prints the median ratio, its lower and upper
//     quartile, then PROGRAM's and OTHER's median microseconds. A ratio of
//     one round's pair meets one load of the machine, so it holds where
//     the ratio of two medians drifts with the machine's speed states.
//
//   bench_clock startpairs RUNS PROMPT PROGRAM [ARGS...] -- OTHER [ARGS...]
//     As `pairs`, each run timed as `start` times it: until PROMPT has
//     arrived.
//
//   bench_clock session INPUT OUTPUT PROGRAM [ARGS...]
//     Runs PROGRAM once with standard input read from the file INPUT and
//     standard output written to the file OUTPUT, and prints the wall time
//     in seconds, the user and system time in seconds and the peak resident
//     memory of the child in KiB. That last figure is the kernel's, which
//     counts the pages of this program as well (the child is a copy of it
//     until it executes PROGRAM), some 2 MiB: a floor for every program.
//
//   bench_clock peak INPUT OUTPUT PROGRAM [ARGS...]
//     Runs PROGRAM once as `session` does, traced so that it stops as it
//     ends, and prints the peak resident memory of PROGRAM's own image in
//     KiB (VmHWM, read at that stop), which holds no page of this one.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/timed_run.h"

namespace {

using airdist::Clock;
using airdist::Fail;
using airdist::Spawn;
using airdist::TimeToExit;
using airdist::TimeToPrompt;
using airdist::WaitFor;

// Median, lowest and highest of `times`, which it sorts.
void PrintSpread(std::vector<double>& times) {
  std::sort(times.begin(), times.end());
  std::printf("%.1f %.1f %.1f\n", times[times.size() / 2], times.front(),
              times.back());
}

// Takes `measure` once to warm the page cache and the loader, then `runs`
// times, and prints the median, the lowest and the highest figure; a
// negative figure fails the run with `failure`.
template <typename Measure>
int Repeat(int runs, const Measure& measure, const char* program,
           const char* failure) {
  std::vector<double> times;
  measure();
  for (int i = 0; i < runs; ++i) {
    double micros = measure();
    if (micros < 0) {
      std::fprintf(stderr, "%s: %s\n", program, failure);
      return 1;
    }
    times.push_back(micros);
  }
  PrintSpread(times);
  return 0;
}

int Start(int runs, std::string_view prompt, char** argv) {
  return Repeat(
      runs, [&] { return TimeToPrompt(argv, prompt); }, argv[0],
      "the prompt never arrived");
}

// With a `prompt`, each run is timed until the prompt has arrived
// (TimeToPrompt), else until the program has ended.
int RunsByTurns(int runs, char** argv, bool pairs,
                std::string_view prompt = {}) {
  char** other = argv;
  while (*other != nullptr && std::strcmp(*other, "--") != 0) ++other;
  if (*other == nullptr || other[1] == nullptr) {
    std::fprintf(stderr, "runs: no -- OTHER\n");
    return 2;
  }
  *other++ = nullptr;  // ends the first program's arguments
  const auto time = [prompt](char** program) {
    return prompt.empty() ? TimeToExit(program) : TimeToPrompt(program, prompt);
  };
  std::vector<double> first;
  std::vector<double> second;
  time(argv);
  time(other);
  for (int i = 0; i < runs; ++i) {
    first.push_back(time(argv));
    second.push_back(time(other));
    if (first.back() < 0 || second.back() < 0) {
      std::fprintf(stderr, prompt.empty() ? "runs: did not exit with status 0\n"
                                          : "runs: the prompt never arrived\n");
      return 1;
    }
  }
  if (pairs) {
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) ratios.push_back(first[i] / second[i]);
    std::sort(ratios.begin(), ratios.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    const size_t n = ratios.size();
    std::printf("%.4f %.4f %.4f %.1f %.1f\n", ratios[n / 2], ratios[n / 4],
                ratios[(3 * n) / 4], first[n / 2], second[n / 2]);
    return 0;
  }
  PrintSpread(first);
  PrintSpread(second);
  return 0;
}

double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

int Session(const char* input, const char* output, char** argv) {
  int in_fd = open(input, O_RDONLY | O_CLOEXEC);
  if (in_fd < 0) Fail(input);
  int out_fd = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out_fd < 0) Fail(output);
  Clock::time_point start = Clock::now();
  pid_t pid = Spawn(argv, in_fd, out_fd);
  rusage usage;
  int status = WaitFor(pid, &usage);
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  close(in_fd);
  close(out_fd);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: did not exit with status 0\n", argv[0]);
    return 1;
  }
  std::printf("%.6f %.6f %.6f %ld\n", wall, Seconds(usage.ru_utime),
              Seconds(usage.ru_stime), usage.ru_maxrss);
  return 0;
}

// VmHWM of process `pid` in KiB, or -1.
long PeakOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

int Peak(const char* input, const char* output, char** argv) {
  int in_fd = open(input, O_RDONLY | O_CLOEXEC);
  if (in_fd < 0) Fail(input);
  int out_fd = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out_fd < 0) Fail(output);
  pid_t pid = fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    if (dup2(in_fd, 0) < 0 || dup2(out_fd, 1) < 0 ||
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
      _exit(127);
    }
    execvp(argv[0], argv);
    _exit(127);
  }
  close(in_fd);
  close(out_fd);
  long peak = -1;
  int status = 0;
  bool options_set = false;
  while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    int signal = WSTOPSIG(status);
    if (!options_set && signal == SIGTRAP) {
      // The stop after the exec: from here on, a stop as it ends.
      ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
      options_set = true;
      signal = 0;
    } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peak = PeakOf(pid);
      signal = 0;
    }
    ptrace(PTRACE_CONT, pid, nullptr,
           reinterpret_cast<void*>(static_cast<intptr_t>(signal)));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || peak < 0) {
    std::fprintf(stderr, "%s: did not exit with status 0\n", argv[0]);
    return 1;
  }
  std::printf("%ld\n", peak);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "start") == 0) {
    return Start(std::atoi(argv[2]), argv[3], argv + 4);
  }
  if (argc >= 6 && std::strcmp(argv[1], "runs") == 0) {
    return RunsByTurns(std::atoi(argv[2]), argv + 3, false);
  }
  if (argc >= 6 && std::strcmp(argv[1], "pairs") == 0) {
    return RunsByTurns(std::atoi(argv[2]), argv + 3, true);
  }
  if (argc >= 7 && std::strcmp(argv[1], "startpairs") == 0) {
    return RunsByTurns(std::atoi(argv[2]), argv + 4, true, argv[3]);
  }
  if (argc >= 5 && std::strcmp(argv[1], "session") == 0) {
    return Session(argv[2], argv[3], argv + 4);
  }
  if (argc >= 5 && std::strcmp(argv[1], "peak") == 0) {
    return Peak(argv[2], argv[3], argv + 4);
  }
  std::fprintf(stderr,
               "usage: %s start RUNS PROMPT PROGRAM [ARGS...]\n"
               "       %s runs RUNS PROGRAM [ARGS...] -- OTHER [ARGS...]\n"
               "       %s pairs RUNS PROGRAM [ARGS...] -- OTHER [ARGS...]\n"
               "       %s startpairs RUNS PROMPT PROGRAM [ARGS...] -- OTHER "
               "[ARGS...]\n"
               "       %s session INPUT OUTPUT PROGRAM [ARGS...]\n"
               "       %s peak INPUT OUTPUT PROGRAM [ARGS...]\n",
               argv[0], argv[0], argv[0], argv[0], argv[0], argv[0]);
  return 2;
}
