// The descriptor helpers on real pipes: what they do about signals, about
// descriptors left non-blocking, and about the wake descriptor.
#include "devices/fd_io.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace airdist {
namespace {

using std::chrono::milliseconds;

// Both ends start out blocking. A test that closes an end itself sets its entry to -1, so that the
// destructor does not close a number that has since been given to another descriptor.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds) close(fd);
  }
  int fds[2] = {-1, -1};
  int reader() const { return fds[0]; }
  int writer() const { return fds[1]; }
};

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, O_NONBLOCK); }

// Later, from another thread: `signals` interruptions of `target` by a
// signal whose handler does not restart calls, then `bytes` into `fd`.
std::thread Later(pthread_t target, int signals, int fd, std::string bytes) {
  // Installed before the thread starts, since the default action of SIGUSR1 would end the whole
  // test process.
  struct sigaction action {};
  action.sa_handler = [](int) {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read fails with EINTR
  sigaction(SIGUSR1, &action, nullptr);
  // Captures by value: Later returns, and its parameters are gone, while the thread still runs.
  return std::thread([=] {
    for (int i = 0; i < signals; ++i) {
      // The pause gives the target time to be asleep in its call when the signal arrives.
      std::this_thread::sleep_for(milliseconds(30));
      pthread_kill(target, SIGUSR1);
    }
    std::this_thread::sleep_for(milliseconds(30));
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  });
}

// The two rounds interrupt different calls: on the blocking pipe the signals hit read inside
// ReadNow, on the non-blocking one the poll that ReadSome waits in. Three signals 30 ms apart come
// before the bytes, so a single retry would not be enough.
TEST(ReadSome, WaitsThroughSignalsOnBlockingAndNonBlockingDescriptors) {
  for (const bool non_blocking : {false, true}) {
    Pipe keyboard;
    if (non_blocking) SetNonBlocking(keyboard.reader());
    std::thread typist = Later(pthread_self(), 3, keyboard.writer(), "LONDON");
    char buffer[64];
    const IoResult got = ReadSome(keyboard.reader(), buffer, sizeof buffer);
    typist.join();
    EXPECT_EQ(got.error, 0) << non_blocking;
    EXPECT_EQ(std::string(buffer, got.bytes), "LONDON") << non_blocking;
  }
}

TEST(ReadSome, TakesNoMoreThanAsked) {
  Pipe keyboard;
  ASSERT_EQ(write(keyboard.writer(), "N\recho hi\r", 10), 10);
  char byte;
  // The one-byte read must leave the other nine bytes in the pipe for the second read.
  EXPECT_EQ(ReadSome(keyboard.reader(), &byte, 1).bytes, 1u);
  char rest[64];
  const IoResult got = ReadSome(keyboard.reader(), rest, sizeof rest);
  EXPECT_EQ(std::string(rest, got.bytes), "\recho hi\r");
}

TEST(ReadSome, EndsItsWaitForTheWakeDescriptor) {
  Pipe keyboard, wake;
  // Needed for the wake to be noticed: on a blocking descriptor ReadSome would sleep in read
  // itself and not reach the poll that watches `wake`.
  SetNonBlocking(keyboard.reader());
  std::thread waker = Later(pthread_self(), 1, wake.writer(), "x");
  char buffer[64];
  const IoResult got =
      ReadSome(keyboard.reader(), buffer, sizeof buffer, wake.reader());
  waker.join();
  EXPECT_EQ(got.bytes, 0u);
  EXPECT_EQ(got.error, EAGAIN);
}

TEST(ReadNow, NeverWaits) {
  Pipe notice;
  SetNonBlocking(notice.reader());
  char buffer[8];
  EXPECT_EQ(ReadNow(notice.reader(), buffer, sizeof buffer).error, EAGAIN);
  ASSERT_EQ(write(notice.writer(), "x", 1), 1);
  EXPECT_EQ(ReadNow(notice.reader(), buffer, sizeof buffer).bytes, 1u);
}

TEST(WriteAll, WritesEverythingThroughSignalsAndAFullNonBlockingPipe) {
  Pipe screen;
  // A pipe far smaller than the 200000 bytes sent, so that it can fill up and make WriteAll wait
  // for the slow reader.
  fcntl(screen.writer(), F_SETPIPE_SZ, 4096);
  SetNonBlocking(screen.writer());
  std::string sent;
  // Counting numbers rather than one repeated character, so that a piece lost, doubled or out of
  // order shows in the comparison.
  for (int i = 0; sent.size() < 200000; ++i) sent += std::to_string(i) + ' ';
  std::string received;
  std::thread reader([&] {
    char block[512];
    for (ssize_t n; (n = read(screen.reader(), block, sizeof block)) > 0;) {
      received.append(block, static_cast<size_t>(n));
      // The write end stays open until the test returns, so no end of input comes; without this
      // stop the reader would block and the join would hang.
      if (received.size() == sent.size()) break;
    }
  });
  const IoResult put = WriteAll(screen.writer(), sent);
  // Joined before `received` is looked at, as the thread appends to it without a lock.
  reader.join();
  EXPECT_EQ(put.error, 0);
  EXPECT_EQ(put.bytes, sent.size());
  EXPECT_EQ(received, sent);
}

TEST(WriteAll, TellsTheFailureAndHowMuchWentOut) {
  // With the default action, writing to the closed pipe would kill the test instead of giving
  // EPIPE.
  signal(SIGPIPE, SIG_IGN);
  Pipe screen;
  close(screen.fds[0]);
  screen.fds[0] = -1;
  EXPECT_EQ(WriteAll(screen.writer(), "LONDON").error, EPIPE);
  // On Linux every write to this device fails with ENOSPC, which stands for a full disk.
  const int full = open("/dev/full", O_WRONLY);
  const IoResult put = WriteAll(full, "LONDON");
  close(full);
  EXPECT_EQ(put.error, ENOSPC);
  EXPECT_EQ(put.bytes, 0u);
}

TEST(AwaitInput, TellsWhichCameOrThatTheTimePassed) {
  Pipe keyboard, wake;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(AwaitInput(keyboard.reader(), wake.reader(), 50),
            Readiness::kTimedOut);
  EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(50));
  ASSERT_EQ(write(wake.writer(), "x", 1), 1);
  // The byte is only seen, not read, so `wake` is still readable in the next call.
  EXPECT_EQ(AwaitInput(keyboard.reader(), wake.reader(), -1), Readiness::kWake);
  ASSERT_EQ(write(keyboard.writer(), "a", 1), 1);
  // Both are readable now, and the input takes precedence over the wake; a time of 0 is enough
  // because the byte is already there.
  EXPECT_EQ(AwaitInput(keyboard.reader(), wake.reader(), 0), Readiness::kReady);
}

}  // namespace
}  // namespace airdist
