// The key decoder's short wait: asked for only on a terminal, for an ESC,
// a sequence held or just after a CR, never after the end of input, and
// counted from the ESC however its bytes were split.
#include <gtest/gtest.h>

#include <chrono>

#include "console/key_decoder.h"

namespace airdist {
namespace {

using Mode = KeyDecoder::Mode;
using std::chrono::milliseconds;

// The source waits the short time only on a terminal, for an ESC or a
// sequence held or just after a CR.
TEST(KeyDecoderTimeout, AwaitedOnlyForEscapeSequenceOrCrOnTerminal) {
  struct Row {
    Mode mode;
    const char* bytes;
    bool awaits;
  };
  const Row rows[] = {
      {Mode::kTerminal, "", false},
      {Mode::kTerminal, "a", false},
      {Mode::kTerminal, "\x1b", true},
      {Mode::kTerminal, "\x1b[", true},
      {Mode::kTerminal, "\x1bO", true},
      {Mode::kTerminal, "\x1b[1;", true},
      {Mode::kTerminal, "\x1b[[", true},
      {Mode::kTerminal, "\x1b\x1b", true},
      {Mode::kTerminal, "\x1b[D", false},
      {Mode::kTerminal, "\x1b[1\r", true},
      {Mode::kPipe, "\x1b", false},
      {Mode::kPipe, "\x1b[1;", false},
      // After a CR, for an LF that may complete it.
      {Mode::kTerminal, "\r", true},
      {Mode::kTerminal, "\r\n", false},
      {Mode::kTerminal, "\ra", false},
      {Mode::kTerminal, "\n", false},
      {Mode::kPipe, "\r", false},
  };
  for (const Row& row : rows) {
    KeyDecoder decoder(row.mode);
    decoder.Feed(row.bytes);
    EXPECT_EQ(decoder.AwaitsTimeout(), row.awaits)
        << "bytes of length " << std::string_view(row.bytes).size();
  }
}

// After the end of input every key is there at once: nothing to wait for.
TEST(KeyDecoderTimeout, NotAwaitedAfterTheEndOfInput) {
  for (const char* bytes : {"\r", "\x1b", "a"}) {
    KeyDecoder decoder(Mode::kTerminal);
    decoder.Feed(bytes);
    decoder.FeedEnd();
    EXPECT_FALSE(decoder.AwaitsTimeout()) << static_cast<int>(bytes[0]);
  }
}

// The wait is counted from the ESC, however the sequence's bytes were
// split: a source that restarted it at each read would hold a sequence
// trickling in one byte at a time for ever.
TEST(KeyDecoderTimeout, TheWaitLeftIsCountedFromTheEsc) {
  using std::chrono::milliseconds;
  const KeyDecoder::TimePoint start{};
  KeyDecoder decoder(Mode::kTerminal);
  decoder.Feed("\x1b", start);
  EXPECT_EQ(decoder.WaitLeft(start), KeyDecoder::kEscapeWait);
  decoder.Feed("[", start + milliseconds(40));
  EXPECT_EQ(decoder.WaitLeft(start + milliseconds(40)), milliseconds(60));
  decoder.Feed("1", start + milliseconds(90));
  EXPECT_EQ(decoder.WaitLeft(start + milliseconds(95)), milliseconds(5));
  EXPECT_EQ(decoder.WaitLeft(start + milliseconds(150)), milliseconds(0));

  KeyDecoder after_cr(Mode::kTerminal);
  after_cr.Feed("\r", start);
  EXPECT_EQ(after_cr.WaitLeft(start + milliseconds(500)),
            KeyDecoder::kEscapeWait);
}

}  // namespace
}  // namespace airdist
