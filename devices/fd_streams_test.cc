// The command line's real devices on a non-blocking pipe, a closed pipe,
// a full device and a directory.
#include "devices/fd_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "devices/fd_sink.h"

namespace airdist {
namespace {

struct Pipe {
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    CloseReader();
    CloseWriter();
  }
  void CloseReader() {
    if (fds[0] >= 0) close(fds[0]);
    fds[0] = -1;
  }
  void CloseWriter() {
    if (fds[1] >= 0) close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

// What a read of `in` gives in all: the bytes until the end or a failure.
std::string ReadAll(InputStream& in) {
  std::string bytes;
  char block[4096];
  for (size_t n; (n = in.Read(block, sizeof block)) > 0;)
    bytes.append(block, n);
  return bytes;
}

// Started by a program that left standard input non-blocking, with the
// lines still to come: the input waits for them.
TEST(FdInput, WaitsOnANonBlockingPipe) {
  Pipe batch;
  fcntl(batch.fds[0], F_SETFL, O_NONBLOCK);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(write(batch.fds[1], "LONDON,PARIS\n", 13), 13);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(write(batch.fds[1], "PARIS,ROME\n", 11), 11);
    batch.CloseWriter();
  });
  FdInput in(batch.fds[0], false);
  EXPECT_EQ(ReadAll(in), "LONDON,PARIS\nPARIS,ROME\n");
  writer.join();
  EXPECT_EQ(in.failure(), "");
}

TEST(FdInput, AClosedPipeIsTheEndNotAFailure) {
  Pipe batch;
  batch.CloseWriter();
  FdInput in(batch.fds[0], false);
  EXPECT_EQ(ReadAll(in), "");
  EXPECT_EQ(in.failure(), "");
}

TEST(FdFiles, ADirectoryOpensAndFailsToRead) {
  FdFiles files;
  std::string error;
  const std::unique_ptr<InputStream> in = files.Open("/", &error);
  ASSERT_NE(in, nullptr) << error;
  EXPECT_EQ(ReadAll(*in), "");
  EXPECT_EQ(in->failure(), "Is a directory");
  char byte;
  EXPECT_EQ(in->Read(&byte, 1), 0u);  // stays failed
}

TEST(FdFiles, AMissingFileIsNotOpened) {
  FdFiles files;
  std::string error;
  EXPECT_EQ(files.Open("/nonexistent/airdist-pairs.csv", &error), nullptr);
  EXPECT_EQ(error, "No such file or directory");
}

TEST(FdOutput, WaitsForRoomOnANonBlockingPipe) {
  Pipe screen;
  fcntl(screen.fds[1], F_SETPIPE_SZ, 4096);
  fcntl(screen.fds[1], F_SETFL, O_NONBLOCK);
  std::string sent;
  for (int i = 0; sent.size() < 3 * FdSink::kFlushThreshold; ++i) {
    sent += std::to_string(i) + '\n';
  }
  std::string received;
  std::thread reader([&] {
    char block[512];
    for (ssize_t n; (n = read(screen.fds[0], block, sizeof block)) > 0;) {
      received.append(block, static_cast<size_t>(n));
    }
  });
  {
    FdOutput out(screen.fds[1]);
    out.Write(sent);
    out.Flush();
    EXPECT_EQ(out.failure(), "");
  }
  screen.CloseWriter();
  reader.join();
  EXPECT_EQ(received, sent);
}

TEST(FdOutput, AFailedWriteIsNotedAndTheRestDropped) {
  signal(SIGPIPE, SIG_IGN);  // else the closed pipe ends the test
  Pipe closed;
  closed.CloseReader();
  const int full = open("/dev/full", O_WRONLY);
  struct Row {
    int fd;
    const char* failure;
  };
  for (const Row& row : {Row{closed.fds[1], "Broken pipe"},
                         Row{full, "No space left on device"}}) {
    FdOutput out(row.fd);
    out.Write("LONDON");
    EXPECT_EQ(out.failure(), "");  // held, not yet written
    out.Flush();
    EXPECT_EQ(out.failure(), row.failure);
    out.Write(std::string(2 * FdSink::kFlushThreshold, 'x'));
    out.Flush();
    EXPECT_EQ(out.failure(), row.failure);
  }
  close(full);
}

}  // namespace
}  // namespace airdist
