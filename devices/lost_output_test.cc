// The one contract of lost output, on real descriptors: the dialogue's
// sink throws once with the system's reason, the command line's output
// keeps that reason instead, and both drop every later byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "devices/fd_sink.h"
#include "devices/fd_streams.h"

namespace airdist {
namespace {

struct LostDevice {
  const char* name;
  const char* reason;
  int (*open)();  // a descriptor that can take no bytes
};

void PrintTo(const LostDevice& device, std::ostream* os) { *os << device.name; }

int ClosedPipe() {
  signal(SIGPIPE, SIG_IGN);
  int fds[2];
  if (pipe(fds) != 0) return -1;
  close(fds[0]);
  return fds[1];
}

int FullDisk() { return open("/dev/full", O_WRONLY | O_CLOEXEC); }

const LostDevice kLostDevices[] = {
    {"ClosedPipe", "Broken pipe", ClosedPipe},
    {"FullDisk", "No space left on device", FullDisk},
};

class LostOutput : public testing::TestWithParam<LostDevice> {
 protected:
  void SetUp() override {
    fd_ = GetParam().open();
    ASSERT_GE(fd_, 0);
  }
  void TearDown() override { close(fd_); }
  int fd_ = -1;
};

TEST_P(LostOutput, SinkThrowsTheReasonOnceThenDropsTheRest) {
  FdSink sink(fd_);
  sink.Write("LONDON");
  try {
    sink.Flush();
    ADD_FAILURE() << "no OutputLost";
  } catch (const OutputLost& lost) {
    EXPECT_EQ(lost.reason, GetParam().reason);
  }
  EXPECT_NO_THROW(sink.Write(std::string(2 * FdSink::kFlushThreshold, 'x')));
  EXPECT_NO_THROW(sink.Flush());
}

TEST_P(LostOutput, CommandLineOutputKeepsTheReasonAndNeverThrows) {
  FdOutput out(fd_);
  out.Write("LONDON");
  EXPECT_FALSE(out.failed());
  EXPECT_NO_THROW(out.Flush());
  EXPECT_EQ(out.failure(), GetParam().reason);
  // A block past the threshold is written, and lost, by Write itself.
  EXPECT_NO_THROW(out.Write(std::string(2 * FdSink::kFlushThreshold, 'x')));
  EXPECT_NO_THROW(out.Flush());
  EXPECT_EQ(out.failure(), GetParam().reason);
}

TEST_P(LostOutput, CommandLineOutputFindsTheLossInAWriteOfABlock) {
  FdOutput out(fd_);
  EXPECT_NO_THROW(out.Write(std::string(FdSink::kFlushThreshold, 'x')));
  EXPECT_EQ(out.failure(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Devices, LostOutput, testing::ValuesIn(kLostDevices),
                         [](const auto& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace airdist
