// What the program leaves to the shell on a pseudo-terminal: the keys
// typed after its last answer, and the terminal given back with a report
// when the dialogue fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <new>
#include <stdexcept>
#include <string>

#include "testing/app/pty_session.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

// The terminal the job reads, by name, for a reader of its own later.
std::string TerminalOf(pid_t job) {
  char name[PATH_MAX];
  const std::string link = "/proc/" + std::to_string(job) + "/fd/0";
  const ssize_t n = readlink(link.c_str(), name, sizeof name - 1);
  return n > 0 ? std::string(name, static_cast<size_t>(n)) : std::string();
}

// What the next reader of `terminal` finds there now, without waiting.
std::string LeftFor(const std::string& terminal) {
  const int fd = open(terminal.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  std::string left;
  char block[256];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) {
    left.append(block, static_cast<size_t>(n));
  }
  if (fd >= 0) close(fd);
  return left;
}

// Typed (or pasted) in one go: the answers, then a command for the shell.
// The program takes its keys and no more.
TEST(TerminalHandover, KeysAfterTheLastAnswerAreLeftForTheShell) {
  struct Row {
    const char* answers;
    int status;
  };
  const Row rows[] = {{"LONDON\rPARIS\rN\r", 0},  // the normal end
                      {"\r", 1}};                 // after an error report
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answers);
    PtySession session(nullptr);
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.ReadUntil(kOriginShown));
    const std::string terminal = TerminalOf(session.job());
    ASSERT_FALSE(terminal.empty());
    session.Type(std::string(row.answers) + "echo hi\r");
    EXPECT_EQ(session.Finish(), row.status);
    EXPECT_SAME_SETTINGS(session.Settings(), session.before());
    EXPECT_EQ(LeftFor(terminal), "echo hi\r");
  }
}

[[noreturn]] void ThrowFor(char key) {
  switch (key) {
    case 'm':
      throw std::bad_alloc();
    case 'r':
      throw std::runtime_error("the table is gone");
    default:
      throw 7;
  }
}

// Fails, once the screen shows READY, as the key typed says: out of memory
// ('m'), a std::exception ('r'), something else ('i'), or an exception out
// of a noexcept function, which no handler catches ('n').
RunOutcome FailingDialogue(KeySource& keys, ByteSink& screen) {
  screen.Write("READY\r\n");
  const Key key = keys.NextKey();
  if (key.code == 'n') [](char code) noexcept { ThrowFor(code); }(key.code);
  ThrowFor(key.code);
}

TEST(TerminalHandover, AFailedDialogueGivesTheTerminalBackAndSaysWhy) {
  struct Row {
    char key;
    const char* report;
  };
  const Row rows[] = {{'m', "airdist: out of memory\r\n"},
                      {'r', "airdist: the table is gone\r\n"},
                      {'i', "airdist: unexpected failure\r\n"},
                      {'n', "airdist: unexpected failure\r\n"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    PtySession session(FailingDialogue);
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.WaitRaw(true));
    ASSERT_TRUE(session.ReadUntil("READY"));
    session.Type(std::string(1, row.key));
    EXPECT_EQ(session.Finish(), 1);
    EXPECT_SAME_SETTINGS(session.Settings(), session.before());
    // The terminal turns each line end into CR LF.
    EXPECT_EQ(session.output(), std::string("READY\r\r\n") + row.report);
  }
}

}  // namespace
}  // namespace airdist
