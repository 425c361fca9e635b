// The real program on the command line and its streams: output to a full
// device and to a closed pipe, a batch that streams and waits, an
// unreadable input, no memory; and, with no arguments at all, the
// dialogue byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "testing/app/end_to_end_run.h"

namespace airdist {
namespace {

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
