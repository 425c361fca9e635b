// The fixtures that run the program, when the system refuses them what
// they need: each such run must fail the test loudly, never read as a run
// that happened, and never signal a process that is not their own child.
// Each case runs in a child of the test in which fork fails, in some with
// too few file descriptors left as well, and in which a kill of every
// process (pid -1) ends the child at once instead.
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "testing/app/piped_run.h"
#include "testing/app/pty_session.h"

namespace airdist {
namespace {

// fork and clone fail with EAGAIN, as when the process limit is reached,
// and kill(-1, ...) ends the process that makes it.
bool RefuseForkAndKillAll() {
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_kill, 0, 3),
      // The low half of the first argument, the pid.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0xFFFFFFFF, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  const std::vector<unsigned> forks = {
      __NR_clone,
#ifdef __NR_clone3
      __NR_clone3,
#endif
#ifdef __NR_fork
      __NR_fork,
#endif
#ifdef __NR_vfork
      __NR_vfork,
#endif
  };
  for (size_t i = 0; i < forks.size(); ++i) {
    const auto to_refusal = static_cast<unsigned char>(forks.size() - i);
    filter.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, forks[i], to_refusal, 0));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  filter.push_back(
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EAGAIN & 0xFFFF)));
  const sock_fprog program{static_cast<unsigned short>(filter.size()),
                           filter.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Leaves exactly `spare` file descriptors to open, until the limit is set
// back to `usual`.
bool LeaveDescriptors(int spare, const rlimit& usual) {
  std::vector<int> opened;
  for (int i = 0; i <= spare; ++i) {
    const int fd = open("/dev/null", O_RDONLY);
    if (fd < 0) return false;
    opened.push_back(fd);
  }
  // Descriptors are numbered from the lowest free: every number below the
  // last one opened is now taken but for the others opened.
  const rlimit limit{static_cast<rlim_t>(opened.back()), usual.rlim_max};
  for (int fd : opened) close(fd);
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

enum class Fixture { kPty, kPipe, kFile };

struct Case {
  const char* name;
  Fixture fixture;
  int spare_descriptors;  // left to open; -1: as many as usual
  const char* failed_call;
};

const Case kCases[] = {
    {"pty_without_fork", Fixture::kPty, -1, "fork"},
    {"pty_without_descriptors", Fixture::kPty, 0, "openpty"},
    {"pty_without_pipes", Fixture::kPty, 3, "pipe2"},
    {"pipe_without_fork", Fixture::kPipe, -1, "fork"},
    {"file_without_fork", Fixture::kFile, -1, "fork"},
    {"pipe_without_descriptors", Fixture::kPipe, 0, "pipe"},
    {"pipe_without_the_output_pipe", Fixture::kPipe, 2, "pipe"},
    {"file_without_the_file", Fixture::kFile, 4, "mkstemp"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// In the child: runs the fixture and says what went wrong, if anything.
std::string TryFixture(const Case& c) {
  testing::TestPartResultArray failures;
  bool ran = false;
  rlimit usual{};
  if (getrlimit(RLIMIT_NOFILE, &usual) != 0) return "getrlimit failed";
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::
            INTERCEPT_ONLY_CURRENT_THREAD,
        &failures);
    // Limited only while the fixture runs: the sanitizers need a
    // descriptor or two of their own.
    if (c.spare_descriptors >= 0 &&
        !LeaveDescriptors(c.spare_descriptors, usual)) {
      ADD_FAILURE() << "could not limit the descriptors";
    } else if (c.fixture == Fixture::kPty) {
      PtySession session(nullptr);
      ran = session.started();
    } else {
      const PipedRun run = RunOnPipes(
          "N\n", c.fixture == Fixture::kPipe ? Output::kPipe : Output::kFile);
      ran = run.status != PipedRun::kNotRun;
    }
    if (setrlimit(RLIMIT_NOFILE, &usual) != 0) return "setrlimit failed";
  }
  if (ran) return "the run is reported as having happened";
  for (int i = 0; i < failures.size(); ++i) {
    const std::string message = failures.GetTestPartResult(i).message();
    if (message.find(std::string(c.failed_call) + ": ") != std::string::npos) {
      return "";
    }
  }
  return failures.size() == 0
             ? "no failure reported"
             : "the failure does not name the call: " +
                   std::string(failures.GetTestPartResult(0).message());
}

class RunFixturesRefused : public testing::TestWithParam<Case> {};

TEST_P(RunFixturesRefused, FailTheTestAndSignalNoOtherProcess) {
  const Case& c = GetParam();
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) {
    if (!RefuseForkAndKillAll()) {
      std::fprintf(stderr, "could not refuse: %s\n", std::strerror(errno));
      _exit(2);
    }
    const std::string fault = TryFixture(c);
    if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
    std::fflush(nullptr);
    _exit(fault.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child) << std::strerror(errno);
  ASSERT_FALSE(WIFSIGNALED(status))
      << "ended by signal " << WTERMSIG(status)
      << (WTERMSIG(status) == SIGSYS ? ": it signalled every process" : "");
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's words above";
}

INSTANTIATE_TEST_SUITE_P(AllFixtures, RunFixturesRefused,
                         testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace airdist
