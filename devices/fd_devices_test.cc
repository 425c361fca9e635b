// The buffered screen and the key source on real pipes.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "devices/fd_keys.h"
#include "devices/fd_sink.h"

namespace airdist {
namespace {

class Pipe {
 public:
  Pipe() {
    EXPECT_EQ(pipe(fds_), 0);
    fcntl(fds_[0], F_SETFL, O_NONBLOCK);  // a test read never blocks
  }
  ~Pipe() {
    CloseReader();
    CloseWriter();
  }
  int reader() const { return fds_[0]; }
  int writer() const { return fds_[1]; }
  void CloseReader() {
    if (fds_[0] >= 0) close(fds_[0]);
    fds_[0] = -1;
  }
  void CloseWriter() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }
  std::string ReadAll() {
    std::string bytes;
    char block[4096];
    for (ssize_t n; (n = read(fds_[0], block, sizeof block)) > 0;) {
      bytes.append(block, static_cast<size_t>(n));
    }
    return bytes;
  }
  void Put(std::string_view bytes) {
    ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(FdSink, HoldsBytesUntilFlush) {
  Pipe screen;
  FdSink sink(screen.writer());
  for (char c : std::string("TYPE IN CITY OF ORIGIN ? ")) {
    sink.Write(std::string_view(&c, 1));
  }
  EXPECT_EQ(screen.ReadAll(), "");
  sink.Flush();
  EXPECT_EQ(screen.ReadAll(), "TYPE IN CITY OF ORIGIN ? ");
  sink.Flush();
  EXPECT_EQ(screen.ReadAll(), "");
}

TEST(FdSink, FlushesByItselfPastTheThreshold) {
  // The command line's threshold, and the dialogue's larger one.
  for (const size_t threshold :
       {FdSink::kFlushThreshold, FdSink::kDialogueFlushThreshold}) {
    Pipe screen;
    fcntl(screen.writer(), F_SETPIPE_SZ, 1 << 20);
    FdSink sink(screen.writer(), threshold);
    const std::string chunk(1000, 'x');
    size_t written = 0;
    while (written < threshold - chunk.size()) {
      sink.Write(chunk);
      written += chunk.size();
    }
    EXPECT_EQ(screen.ReadAll(), "") << threshold;
    sink.Write(chunk);
    EXPECT_EQ(screen.ReadAll().size(), written + chunk.size()) << threshold;
  }
}

// The buffer starts small for a short first write and grows to the
// threshold's: every byte kept, in order, and none sent before the
// threshold, across both edges.
TEST(FdSink, KeepsEveryByteAcrossItsFirstSmallBuffer) {
  constexpr size_t kRoom = FdSink::kFirstRoom;
  const std::vector<std::vector<size_t>> cases = {
      {kRoom, 1},          {kRoom - 1, 1, 1}, {kRoom + 1, 1},
      {1, kRoom},          {0, kRoom, kRoom}, {kRoom, FdSink::kFlushThreshold},
      {1, 1, 1, 3 * kRoom}};
  for (const std::vector<size_t>& sizes : cases) {
    Pipe screen;
    fcntl(screen.writer(), F_SETPIPE_SZ, 1 << 20);
    FdSink sink(screen.writer());
    std::string expected;
    for (const size_t size : sizes) {
      std::string bytes;
      for (size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>('a' + (expected.size() + i) % 26);
      }
      sink.Write(bytes);
      expected += bytes;
    }
    const std::string early = screen.ReadAll();
    EXPECT_EQ(early.empty(), expected.size() < FdSink::kFlushThreshold)
        << sizes.size();
    sink.Flush();
    EXPECT_EQ(early + screen.ReadAll(), expected) << sizes.size();
  }
}
// Put copies into the sink's window without a call: over every threshold's
// edge, the first small buffer's and the growth for a long record, mixed
// with Room and Commit, it sends the same blocks at the same calls as
// Write.
TEST(FdSink, PutSendsWhatWriteSendsWhenWriteSendsIt) {
  std::mt19937 random(28);
  for (const size_t threshold :
       {size_t{0}, size_t{1}, size_t{600}, FdSink::kFlushThreshold}) {
    Pipe written_screen;
    Pipe put_screen;
    fcntl(written_screen.writer(), F_SETPIPE_SZ, 1 << 20);
    fcntl(put_screen.writer(), F_SETPIPE_SZ, 1 << 20);
    FdSink written(written_screen.writer(), threshold);
    FdSink put(put_screen.writer(), threshold);
    std::string sent_by_write;
    std::string sent_by_put;
    for (int step = 0; step < 3000; ++step) {
      const size_t op = random() % 10;
      const size_t size = random() % 4 == 0 ? random() % 3000 : random() % 40;
      std::string bytes;
      for (size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>('a' + (step + i) % 26);
      }
      if (op < 7) {
        written.Write(bytes);
        put.Put(bytes);
      } else if (op < 9) {
        char* a = written.Room(size);
        char* b = put.Room(size);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        const size_t used = random() % (size + 1);
        std::copy(bytes.begin(), bytes.begin() + static_cast<long>(used), a);
        std::copy(bytes.begin(), bytes.begin() + static_cast<long>(used), b);
        written.Commit(used);
        put.Commit(used);
      } else {
        written.Flush();
        put.Flush();
      }
      sent_by_write += written_screen.ReadAll();
      sent_by_put += put_screen.ReadAll();
      ASSERT_EQ(sent_by_put.size(), sent_by_write.size())
          << "threshold " << threshold << ", step " << step;
    }
    written.Flush();
    put.Flush();
    sent_by_write += written_screen.ReadAll();
    sent_by_put += put_screen.ReadAll();
    EXPECT_EQ(sent_by_put, sent_by_write) << threshold;
  }
}

TEST(FdSink, PutAfterALostOutputDropsTheBytes) {
  signal(SIGPIPE, SIG_IGN);
  Pipe screen;
  screen.CloseReader();
  FdSink sink(screen.writer());
  sink.Put("LONDON");
  EXPECT_THROW(sink.Flush(), OutputLost);
  EXPECT_NO_THROW(sink.Put("PARIS"));
  EXPECT_NO_THROW(sink.Flush());
}

TEST(FdSink, ALostOutputThrowsOutputLostOnceAndDropsTheRest) {
  signal(SIGPIPE, SIG_IGN);
  Pipe screen;
  screen.CloseReader();
  const int full = open("/dev/full", O_WRONLY);
  for (const int fd : {screen.writer(), full}) {  // a closed pipe, a full disk
    FdSink sink(fd);
    sink.Write("LONDON");
    EXPECT_THROW(sink.Flush(), OutputLost);
    EXPECT_NO_THROW(sink.Write("PARIS"));
    EXPECT_NO_THROW(sink.Flush());
  }
  close(full);
}

// A descriptor left non-blocking (by whoever started the program) whose
// reader is slow: writes fail with EAGAIN and the sink waits for room.
TEST(FdSink, WaitsForRoomOnANonBlockingDescriptor) {
  Pipe screen;
  fcntl(screen.writer(), F_SETPIPE_SZ, 4096);
  fcntl(screen.writer(), F_SETFL, O_NONBLOCK);
  std::string screen_bytes;
  std::thread reader([&] {
    fcntl(screen.reader(), F_SETFL, 0);  // this reader waits for bytes
    char block[512];
    for (ssize_t n; (n = read(screen.reader(), block, sizeof block)) > 0;) {
      screen_bytes.append(block, static_cast<size_t>(n));
      usleep(100);
    }
  });
  std::string sent;
  for (int i = 0; sent.size() < 3 * FdSink::kFlushThreshold; ++i) {
    sent += std::to_string(i) + ' ';
  }
  {
    FdSink sink(screen.writer());
    EXPECT_NO_THROW({
      sink.Write(sent);
      sink.Flush();
    });
  }
  screen.CloseWriter();
  reader.join();
  EXPECT_EQ(screen_bytes, sent);
}

TEST(FdKeySource, DecodesBlocksAndWaitsOnlyWhenItMustRead) {
  Pipe keyboard;
  int waits = 0;
  FdKeySource keys(keyboard.reader(), KeyDecoder::Mode::kPipe,
                   [&waits] { ++waits; });
  keyboard.Put("ab\r");
  keyboard.Put("\nc");
  keyboard.CloseWriter();
  // The reader is non-blocking here: EAGAIN must lead to a wait, not to
  // the end of input.
  const Key expected[] = {
      {Key::Kind::kCharacter, 'a'}, {Key::Kind::kCharacter, 'b'},
      {Key::Kind::kEnter, 0},       {Key::Kind::kCharacter, 'c'},
      {Key::Kind::kEndOfInput, 0},  {Key::Kind::kEndOfInput, 0},
  };
  for (const Key& key : expected) EXPECT_EQ(keys.NextKey(), key);
  // One wait for each read: the one that finds all five bytes, the one that
  // finds the end. None for the keys decoded in between, none once ended.
  EXPECT_EQ(waits, 2);
}

// On a terminal the source reads no further than the keys asked for: what
// is typed after the program's last key is the next reader's.
TEST(FdKeySource, TakesOnlyTheKeysAskedForOnTerminal) {
  Pipe keyboard;
  FdKeySource keys(keyboard.reader(), KeyDecoder::Mode::kTerminal, nullptr);
  keyboard.Put("N\recho hi\r");
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kCharacter, 'N'}));
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kEnter, 0}));
  EXPECT_EQ(keyboard.ReadAll(), "echo hi\r");
}

// A failed read ends the input like its end, and is kept to be reported.
TEST(FdKeySource, AReadErrorEndsTheInputAndIsKept) {
  const int directory = open("/", O_RDONLY);
  ASSERT_GE(directory, 0);
  FdKeySource keys(directory, KeyDecoder::Mode::kPipe, nullptr);
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kEndOfInput, 0}));
  EXPECT_EQ(keys.read_error(), EISDIR);
  close(directory);
  Pipe keyboard;
  keyboard.CloseWriter();
  FdKeySource ended(keyboard.reader(), KeyDecoder::Mode::kPipe, nullptr);
  EXPECT_EQ(ended.NextKey(), (Key{Key::Kind::kEndOfInput, 0}));
  EXPECT_EQ(ended.read_error(), 0);
}

TEST(FdKeySource, LoneEscapeOnTerminalAfterTheShortWait) {
  Pipe keyboard;
  FdKeySource keys(keyboard.reader(), KeyDecoder::Mode::kTerminal, nullptr);
  keyboard.Put("\x1b");
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kEscape, 0}));
  keyboard.Put("\x1b[D");
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kBackspace, 0}));
}

TEST(FdKeySource, CrAndLfInTwoReadsAreOneEnterOnTerminal) {
  Pipe keyboard;
  FdKeySource keys(keyboard.reader(), KeyDecoder::Mode::kTerminal, nullptr);
  keyboard.Put("a\r");
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kCharacter, 'a'}));
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kEnter, 0}));
  keyboard.Put("\nb");  // within the short wait after the CR
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kCharacter, 'b'}));
}

// The notice is seen while waiting and after a read, once however many
// times it was given, and before the keys not yet taken.
TEST(FdKeySource, ResumeNoticeComesBeforeFurtherKeys) {
  Pipe keyboard, notice;
  FdKeySource keys(keyboard.reader(), KeyDecoder::Mode::kTerminal, nullptr,
                   notice.reader());
  const Key resumed{Key::Kind::kResumed, 0};
  notice.Put("x");  // nothing typed: the wait ends for the notice alone
  EXPECT_EQ(keys.NextKey(), resumed);
  keyboard.Put("a");
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kCharacter, 'a'}));
  notice.Put("xx");
  keyboard.Put("bc");
  EXPECT_EQ(keys.NextKey(), resumed);
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kCharacter, 'b'}));
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kCharacter, 'c'}));
  keyboard.CloseWriter();
  EXPECT_EQ(keys.NextKey(), (Key{Key::Kind::kEndOfInput, 0}));
}

TEST(FdKeySource, FlushesBeforeWaiting) {
  Pipe keyboard, screen;
  FdSink sink(screen.writer());
  FdKeySource keys(keyboard.reader(), KeyDecoder::Mode::kPipe,
                   [&] { sink.Flush(); });
  sink.Write("PROMPT ? ");
  keyboard.Put("x");
  keys.NextKey();
  EXPECT_EQ(screen.ReadAll(), "PROMPT ? ");
}

}  // namespace
}  // namespace airdist
