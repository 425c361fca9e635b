// The program with pipes and files instead of a terminal: the end of
// input, line ends, and output that can no longer be written. Every run
// has a deadline, so a hang fails instead of stalling the tests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "testing/app/piped_run.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(PipeDevice, LfCrAndCrLfAreEachOneEnter) {
  const PipedRun lf = RunOnPipes("LONDON\nPARIS\nN\n", Output::kPipe);
  EXPECT_EQ(lf.status, 0);
  EXPECT_TRUE(EndsWith(lf.output, kRunAgainShown + "N\r\n")) << lf.output;
  for (const char* input : {"LONDON\rPARIS\rN\r", "LONDON\r\nPARIS\r\nN\r\n"}) {
    const PipedRun run = RunOnPipes(input, Output::kPipe);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, lf.output);
  }
}

TEST(PipeDevice, TheSameBytesGoToAFile) {
  const PipedRun piped = RunOnPipes("LONDON\nPARIS\nN\n", Output::kPipe);
  const PipedRun filed = RunOnPipes("LONDON\nPARIS\nN\n", Output::kFile);
  EXPECT_EQ(filed.status, 0);
  EXPECT_EQ(filed.output, piped.output);
}

TEST(PipeDevice, EndOfInputWithNothingHeldStopsQuietly) {
  struct Row {
    const char* input;
    const std::string& last_output;
  };
  const Row rows[] = {
      {"", kOriginShown},
      {"LONDON\n", kDestinationShown},
      {"LONDON\nPARIS\n", kRunAgainShown},
  };
  for (const Row& row : rows) {
    const PipedRun run = RunOnPipes(row.input, Output::kPipe);
    EXPECT_EQ(run.status, 0) << row.input;
    EXPECT_TRUE(EndsWith(run.output, row.last_output)) << run.output;
  }
}

TEST(PipeDevice, CharactersHeldAtTheEndAreTakenAsALine) {
  const PipedRun run = RunOnPipes("LONDON\nPARIS", Output::kPipe);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("FROM LONDON TO PARIS"), std::string::npos);
  EXPECT_TRUE(EndsWith(run.output, kRunAgainShown)) << run.output;
}

TEST(PipeDevice, ClosedOutputEndsQuietly) {
  // Whether the first write fails or a later one, no signal, no hang.
  for (const char* input : {"", "LONDON\nPARIS\nN\n", "LONDON\nPARIS\nY\n"}) {
    EXPECT_EQ(RunOnPipes(input, Output::kClosedPipe).status, 0) << input;
  }
}

// A caller can tell a failed run: 1 after an error report, 0 for every
// other end.
TEST(PipeDevice, ExitStatusIsOneAfterAnErrorReportOnly) {
  struct Row {
    const char* input;
    Output output;
    int status;
  };
  const Row rows[] = {
      {"LONDON\nPARIS\nN\n", Output::kPipe, 0},  // the normal end
      {"LONDON\n", Output::kPipe, 0},            // the end of input
      {"\n", Output::kPipe, 1},                  // error 5
      {"Z\n40000\n", Output::kFile, 1},          // error 6
      {"\n", Output::kClosedPipe, 0},  // lost at the first prompt, before
                                       // the empty answer is read
      {"LONDON\nPARIS\nN\n", Output::kClosedPipe, 0},  // the output lost
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RunOnPipes(row.input, row.output).status, row.status)
        << row.input;
  }
}

// Output closed while the program waits at a prompt, with input still
// open: the echo of the next key cannot be written.
TEST(PipeDevice, OutputClosedMidRunEndsQuietly) {
  signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(AIRDIST_BINARY, "airdist", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  std::string output;
  while (output.find(kOriginShown) == std::string::npos &&
         Clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    char block[4096];
    if (poll(&p, 1, 100) > 0) {
      const ssize_t n = read(out[0], block, sizeof block);
      if (n <= 0) break;
      output.append(block, static_cast<size_t>(n));
    }
  }
  close(out[0]);
  ASSERT_EQ(write(in[1], "LONDON\n", 7), 7);
  EXPECT_EQ(WaitForChild(pid, deadline), 0);
  close(in[1]);
}

}  // namespace
}  // namespace airdist
