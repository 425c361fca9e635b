// bench_clock's children: a program started with its standard input and
// output on the descriptors given, waited for, and timed from the outside.
// Any call that fails ends this process with status 2, saying which
// (perror).
#ifndef AIRDIST_BENCH_TIMED_RUN_H_
#define AIRDIST_BENCH_TIMED_RUN_H_

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <string_view>

namespace airdist {

using Clock = std::chrono::steady_clock;

// perror(what), then exit with status 2.
[[noreturn]] void Fail(const char* what);

// Starts argv[0] (looked up in PATH) with `argv`, its standard input
// `stdin_fd` and output `stdout_fd`; returns its process id.
pid_t Spawn(char** argv, int stdin_fd, int stdout_fd);

// Waits for the child `pid` to end; returns its wait status and fills
// `usage` with what it used.
int WaitFor(pid_t pid, rusage* usage);

// Microseconds from the spawn of `argv` (input and output on pipes) until
// `prompt` has arrived on its output, or -1 when the output ended before
// it. Then closes its input, reads its output to the end and waits for it.
double TimeToPrompt(char** argv, std::string_view prompt);

// Microseconds from the spawn of `argv` (input from /dev/null, output on
// a pipe read to its end) until it has ended; -1 unless it exited with
// status 0.
double TimeToExit(char** argv);

}  // namespace airdist

#endif  // AIRDIST_BENCH_TIMED_RUN_H_
