#include "testing/app/pty_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace airdist {
PtySession::PtySession(Dialogue dialogue, const SessionStart& start) {
  termios initial{};
  winsize window{};
  window.ws_row = 24;
  window.ws_col = 80;
  if (openpty(&master_, &slave_, nullptr, nullptr, &window) != 0) {
    FailedCall("openpty");
    return;
  }
  // Values raw mode changes, and some it must leave alone, set to
  // something other than the system's defaults.
  if (tcgetattr(slave_, &initial) != 0) {
    FailedCall("tcgetattr");
    return;
  }
  initial.c_cc[VMIN] = 5;
  initial.c_cc[VTIME] = 7;
  initial.c_cc[VERASE] = 8;
  initial.c_iflag |= IXANY;
  if (tcsetattr(slave_, TCSANOW, &initial) != 0) {
    FailedCall("tcsetattr");
    return;
  }
  if (tcgetattr(slave_, &before_) != 0) {
    FailedCall("tcgetattr");
    return;
  }
  if (start.shell_settings) SetSettings(start.shell_settings(before_));
  Type(start.typed_ahead);
  int commands[2], reply[2];
  if (pipe2(commands, O_CLOEXEC) != 0) {
    FailedCall("pipe2");
    return;
  }
  commands_ = commands[1];
  if (pipe2(reply, O_CLOEXEC) != 0) {
    FailedCall("pipe2");
    close(commands[0]);
    return;
  }
  std::fflush(nullptr);  // nothing of ours may reach the terminal twice
  const pid_t shell = fork();
  const int fork_error = errno;
  if (shell == 0) {
    close(commands[1]);
    close(reply[0]);
    close(master_);
    RunJobShell(slave_, dialogue, start, commands[0], reply[1]);
  }
  close(commands[0]);
  close(reply[1]);
  if (shell < 0) {
    close(reply[0]);
    FailedCall("fork", fork_error);
    return;
  }
  shell_ = shell;
  // The shell tells the job's process id, which is its group's.
  pollfd p{reply[0], POLLIN, 0};
  pid_t job = -1;
  if (poll(&p, 1, static_cast<int>(kPatience.count())) <= 0 ||
      read(reply[0], &job, sizeof job) != sizeof job || job <= 1) {
    const int status = Finish();
    ADD_FAILURE() << "the shell started no program; it ended with " << status
                  << ", having shown: " << output_;
  } else {
    job_ = job;
  }
  close(reply[0]);
}

PtySession::~PtySession() {
  // Only a child of ours, and the job's group only once the shell has
  // named it: never kill(-1), which reaches every process it may.
  if (shell_ > 0 && Status() < 0) {  // still running: never leave it
    if (job_ > 1) kill(-job_, SIGKILL);
    kill(shell_, SIGKILL);
    while (waitpid(shell_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  if (commands_ >= 0) close(commands_);
}

termios PtySession::Settings() const {
  termios now{};
  if (tcgetattr(slave_, &now) != 0) FailedCall("tcgetattr");
  return now;
}

void PtySession::SetSettings(const termios& settings) {
  if (tcsetattr(slave_, TCSANOW, &settings) != 0) FailedCall("tcsetattr");
}

void PtySession::Type(const std::string& bytes) {
  if (bytes.empty()) return;
  ASSERT_EQ(write(master_, bytes.data(), bytes.size()),
            static_cast<ssize_t>(bytes.size()));
}

void PtySession::ShellPrints(const std::string& text) {
  ASSERT_EQ(write(slave_, text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
}

bool PtySession::BringToForeground() {
  return Tell('f') && WaitForeground(job_);
}

bool PtySession::TakeTerminalBack() {
  return Tell('t') && WaitForeground(shell_);
}

void PtySession::SignalJob(int sig) {
  ASSERT_GT(job_, 1) << "no job to signal";
  if (kill(-job_, sig) != 0) FailedCall("kill");
  // The signal may have ended the job before this SIGCONT, which then
  // finds no process: that is the signal's doing, not a failure.
  if (sig != SIGCONT && kill(-job_, SIGCONT) != 0 && errno != ESRCH) {
    FailedCall("kill");
  }
}

bool PtySession::ReadUntil(const std::string& text, size_t from) {
  const auto deadline = Clock::now() + kPatience;
  while (output_.find(text, from) == std::string::npos) {
    if (Clock::now() >= deadline) return false;
    ReadSome(100);
  }
  return true;
}

bool PtySession::WaitRaw(bool raw) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (((Settings().c_lflag & ICANON) == 0) == raw) return true;
    std::this_thread::sleep_for(milliseconds(2));
  }
  return false;
}

void PtySession::HangUp() {
  close(master_);
  master_ = -1;
}

int PtySession::Finish() {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (Status() >= 0) {
      while (ReadSome(0)) {
      }
      return status_;
    }
    ReadSome(10);
  }
  return -1;
}

char PtySession::JobState() const {
  std::ifstream stat("/proc/" + std::to_string(job_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const size_t paren = text.rfind(')');
  return paren == std::string::npos || paren + 2 >= text.size()
             ? '?'
             : text[paren + 2];
}

bool PtySession::WaitJobState(char state) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (JobState() == state) return true;
    std::this_thread::sleep_for(milliseconds(2));
  }
  return false;
}

bool PtySession::WaitForeground(pid_t group) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (tcgetpgrp(master_) == group) return true;
    std::this_thread::sleep_for(milliseconds(1));
  }
  return false;
}

bool PtySession::Tell(char command) {
  return commands_ >= 0 && write(commands_, &command, 1) == 1;
}

bool PtySession::ReadSome(int timeout_ms) {
  if (master_ < 0) return false;
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0 || !(p.revents & POLLIN)) return false;
  char block[4096];
  const ssize_t n = read(master_, block, sizeof block);
  if (n <= 0) return false;
  output_.append(block, static_cast<size_t>(n));
  return true;
}

int PtySession::Status() {
  if (status_ < 0 && shell_ > 0) {
    int status = 0;
    const pid_t ended = waitpid(shell_, &status, WNOHANG);
    if (ended == shell_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
    } else if (ended < 0 && errno != EINTR) {
      // Not ours to wait for (any more): never signal it either.
      FailedCall("waitpid");
      status_ = 255;
    }
  }
  return status_;
}

void PrintTo(const EndingSignal& row, std::ostream* os) { *os << row.name; }

std::string Describe(const termios& t) {
  char text[128];
  std::snprintf(text, sizeof text, "iflag %o oflag %o cflag %o lflag %o ",
                t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag);
  std::string described = text;
  for (int i = 0; i < NCCS; ++i) {
    described += std::to_string(t.c_cc[i]) + " ";
  }
  return described + std::to_string(cfgetispeed(&t)) + " " +
         std::to_string(cfgetospeed(&t));
}

}  // namespace airdist
