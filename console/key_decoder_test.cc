#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace airdist {
namespace {

using Mode = KeyDecoder::Mode;
using std::chrono::milliseconds;

// One thing that happens to the decoder: bytes arrive, the short wait for
// a byte ends with none, the clock moves on (a byte is read late), or the
// input ends.
struct Step {
  enum Op { kFeed, kTimePassed, kLater, kEnd } op;
  std::string bytes;
  milliseconds later{0};
};
Step Feed(std::string bytes) { return {Step::kFeed, std::move(bytes)}; }
Step Later(int ms) { return {Step::kLater, "", milliseconds(ms)}; }
// As the source sees it: the wait, and no byte in it.
const Step kPause{Step::kTimePassed, "", KeyDecoder::kEscapeWait};
const Step kEnd{Step::kEnd, ""};

// Keys written compactly: a character as itself, the other kinds in angle
// brackets; an ignored single byte shows its code.
std::string Show(const Key& key) {
  switch (key.kind) {
    case Key::Kind::kCharacter:
      return std::string(1, key.code);
    case Key::Kind::kBackspace:
      return "<BS>";
    case Key::Kind::kEscape:
      return "<ESC>";
    case Key::Kind::kEnter:
      return "<CR>";
    case Key::Kind::kEndOfInput:
      return "<EOF>";
    case Key::Kind::kResumed:
      return "<RESUMED>";  // never decoded from bytes
    case Key::Kind::kIgnored:
      if (key.code == 0) return "<IGN>";
      return "<IGN" + std::to_string(static_cast<unsigned char>(key.code)) +
             ">";
  }
  return "?";
}

// Runs the steps, taking every key available after each, and shows them.
// A "|" marks each point where the decoder asked for more bytes.
std::string Decode(Mode mode, const std::vector<Step>& steps) {
  KeyDecoder::TimePoint now{};
  KeyDecoder decoder(mode);
  std::string shown;
  for (const Step& step : steps) {
    now += step.later;
    switch (step.op) {
      case Step::kFeed:
        decoder.Feed(step.bytes, now);
        break;
      case Step::kTimePassed:
        decoder.TimePassed();
        break;
      case Step::kLater:
        break;
      case Step::kEnd:
        decoder.FeedEnd();
        break;
    }
    // Once the input has ended every key is <EOF>: show three of them.
    for (int eofs = 0; eofs < 3;) {
      std::optional<Key> key = decoder.TakeKey();
      if (!key) break;
      shown += Show(*key);
      if (key->kind == Key::Kind::kEndOfInput) ++eofs;
    }
    if (step.op != Step::kEnd) shown += "|";
  }
  return shown;
}

struct Case {
  const char* name;
  Mode mode;
  std::vector<Step> steps;
  std::string keys;
};

const Case kCases[] = {
    // Plain keys, the same in both modes.
    {"characters", Mode::kTerminal, {Feed("Ab 9~!")}, "Ab 9~!|"},
    {"backspace_8_and_127",
     Mode::kTerminal,
     {Feed("a\x08"
           "b\x7f")},
     "a<BS>b<BS>|"},
    {"control_codes",
     Mode::kTerminal,
     {Feed("\x03\x1a\x13\x1c\t\x04")},
     "<IGN3><IGN26><IGN19><IGN28><IGN9><IGN4>|"},
    {"bytes_128_to_255",
     Mode::kTerminal,
     {Feed("\xc3\xa9\x80\xff"
           "a")},
     "<IGN195><IGN169><IGN128><IGN255>a|"},
    {"high_bytes_in_pipe",
     Mode::kPipe,
     {Feed("\x9b"
           "D")},
     "<IGN155>D|"},

    // Enter.
    {"terminal_cr_is_enter", Mode::kTerminal, {Feed("a\rb")}, "a<CR>b|"},
    {"terminal_lf_cr_crlf",
     Mode::kTerminal,
     {Feed("a\nb\rc\r\nd\n\re")},
     "a<CR>b<CR>c<CR>d<CR><CR>e|"},
    {"terminal_crlf_split_without_pause",
     Mode::kTerminal,
     {Feed("a\r"), Feed("\nb")},
     "a<CR>|b|"},
    {"terminal_lf_after_pause_is_enter",
     Mode::kTerminal,
     {Feed("a\r"), kPause, Feed("\nb")},
     "a<CR>||<CR>b|"},
    {"terminal_cr_cr_lf", Mode::kTerminal, {Feed("\r\r\n")}, "<CR><CR>|"},
    {"terminal_lf_lf", Mode::kTerminal, {Feed("\n\n")}, "<CR><CR>|"},
    {"terminal_cr_escape_lf",
     Mode::kTerminal,
     {Feed("\r\x1b\n")},
     "<CR><ESC><CR>|"},
    {"pipe_lf_cr_crlf",
     Mode::kPipe,
     {Feed("a\nb\rc\r\nd\n\re")},
     "a<CR>b<CR>c<CR>d<CR><CR>e|"},
    {"pipe_crlf_split", Mode::kPipe, {Feed("a\r"), Feed("\nb")}, "a<CR>|b|"},
    {"pipe_crlf_split_by_pause",
     Mode::kPipe,
     {Feed("a\r"), kPause, Feed("\nb")},
     "a<CR>||b|"},
    {"pipe_cr_cr_lf", Mode::kPipe, {Feed("\r\r\n")}, "<CR><CR>|"},
    {"pipe_lf_lf", Mode::kPipe, {Feed("\n\n")}, "<CR><CR>|"},

    // The Left arrow in both cursor-key modes, and the other sequences.
    {"left_csi", Mode::kTerminal, {Feed("ab\x1b[D")}, "ab<BS>|"},
    {"left_ss3", Mode::kTerminal, {Feed("ab\x1bOD")}, "ab<BS>|"},
    {"left_in_pipe", Mode::kPipe, {Feed("x\x1b[Dy\x1bOD")}, "x<BS>y<BS>|"},
    {"other_arrows",
     Mode::kTerminal,
     {Feed("\x1b[A\x1b[B\x1b[C\x1bOA\x1bOB\x1bOC")},
     "<IGN><IGN><IGN><IGN><IGN><IGN>|"},
    {"modified_left",
     Mode::kTerminal,
     {Feed("\x1b[1;5Dx\x1b[1;2D")},
     "<IGN>x<IGN>|"},
    {"csi_left_with_count", Mode::kTerminal, {Feed("\x1b[1D")}, "<IGN>|"},
    {"function_keys",
     Mode::kTerminal,
     {Feed("\x1bOP\x1b[15~\x1b[24;2~\x1bO2P")},
     "<IGN><IGN><IGN><IGN>|"},
    {"home_end_pages_insert_delete",
     Mode::kTerminal,
     {Feed("\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[5~\x1b[6~\x1b[2~\x1b[3~")},
     "<IGN><IGN><IGN><IGN><IGN><IGN><IGN><IGN>|"},
    {"linux_console_f1",
     Mode::kTerminal,
     {Feed("\x1b[[Ab\x1b[[E")},
     "<IGN>b<IGN>|"},
    {"csi_with_intermediate", Mode::kTerminal, {Feed("\x1b[ @z")}, "<IGN>z|"},
    {"private_csi", Mode::kTerminal, {Feed("\x1b[?1;2cz")}, "<IGN>z|"},

    // Sequences split across reads, with no timeout in between.
    {"left_byte_by_byte",
     Mode::kTerminal,
     {Feed("\x1b"), Feed("["), Feed("D")},
     "||<BS>|"},
    {"delete_byte_by_byte",
     Mode::kTerminal,
     {Feed("\x1b"), Feed("["), Feed("3"), Feed("~"), Feed("x")},
     "|||<IGN>|x|"},
    {"ss3_split", Mode::kTerminal, {Feed("\x1bO"), Feed("D")}, "|<BS>|"},
    {"sequence_split_within_the_wait",
     Mode::kTerminal,
     {Feed("\x1b["), Later(60), Feed("1;5"), Later(39), Feed("D")},
     "||||<IGN>|"},

    // A sequence not complete within the wait from its ESC: the Escape,
    // then each byte typed.
    {"csi_abandoned_after_pause",
     Mode::kTerminal,
     {Feed("\x1b["), kPause, Feed("1;5D")},
     "|<ESC>[|1;5D|"},
    {"ss3_abandoned_after_pause",
     Mode::kTerminal,
     {Feed("PARIS\x1bO"), kPause, Feed("SLO")},
     "PARIS|<ESC>O|SLO|"},
    {"digits_and_blanks_after_alt_bracket",
     Mode::kTerminal,
     {Feed("\x1b["), kPause, Feed("2 18\r")},
     "|<ESC>[|2 18<CR>|"},
    {"parameters_abandoned",
     Mode::kTerminal,
     {Feed("\x1b[?1;2"), kPause},
     "|<ESC>[?1;2|"},
    {"linux_console_bracket_abandoned",
     Mode::kTerminal,
     {Feed("\x1b[["), kPause, Feed("A")},
     "|<ESC>[[|A|"},
    {"abandoned_when_read_late",
     Mode::kTerminal,
     {Feed("\x1bO"), Later(100), Feed("Dx")},
     "||<ESC>ODx|"},
    {"wait_counts_from_the_escape",
     Mode::kTerminal,
     {Feed("\x1b["), Later(60), Feed("1"), Later(60), Feed("A")},
     "||||<ESC>[1A|"},
    {"escape_read_late_is_alone",
     Mode::kTerminal,
     {Feed("\x1b"), Later(100), Feed("[D")},
     "||<ESC>[D|"},
    {"escape_then_bracket_within_the_wait",
     Mode::kTerminal,
     {Feed("\x1b"), Later(99), Feed("[D")},
     "||<BS>|"},
    {"abandoned_then_a_whole_sequence",
     Mode::kTerminal,
     {Feed("\x1b["), kPause, Feed("\x1b[3~z")},
     "|<ESC>[|<IGN>z|"},
    {"over_long_abandoned_up_to_a_line",
     Mode::kTerminal,
     {Feed("\x1b[" + std::string(300, '1')), kPause},
     "|<ESC>[" + std::string(KeyDecoder::kHeldLimit - 1, '1') + "|"},
    {"pipe_sequence_split_by_time_kept",
     Mode::kPipe,
     {Feed("\x1b["), kPause, Later(1000), Feed("1;5D")},
     "|||<IGN>|"},

    // Escape alone against the start of a sequence.
    {"lone_escape_after_pause",
     Mode::kTerminal,
     {Feed("ab\x1b"), kPause},
     "ab|<ESC>|"},
    {"escape_then_bracket_later",
     Mode::kTerminal,
     {Feed("\x1b"), kPause, Feed("[D")},
     "|<ESC>|[D|"},
    {"pause_with_nothing_held", Mode::kTerminal, {Feed("a"), kPause}, "a||"},
    {"escape_then_other_byte", Mode::kTerminal, {Feed("\x1bx")}, "<ESC>x|"},
    {"escape_then_enter", Mode::kTerminal, {Feed("\x1b\r")}, "<ESC><CR>|"},
    {"escape_then_backspace",
     Mode::kTerminal,
     {Feed("\x1b\x7f")},
     "<ESC><BS>|"},
    {"escape_escape_left", Mode::kTerminal, {Feed("\x1b\x1b[D")}, "<ESC><BS>|"},
    {"escape_then_high_byte",
     Mode::kTerminal,
     {Feed("\x1b\xe9")},
     "<ESC><IGN233>|"},
    {"pipe_escape_waits_for_next_block",
     Mode::kPipe,
     {Feed("\x1b"), kPause, Feed("[D")},
     "||<BS>|"},
    {"pipe_escape_alone", Mode::kPipe, {Feed("\x1bq")}, "<ESC>q|"},
    {"pipe_escape_then_newline", Mode::kPipe, {Feed("\x1b\n")}, "<ESC><CR>|"},

    // Broken and over-long sequences.
    {"sequence_broken_by_enter",
     Mode::kTerminal,
     {Feed("\x1b[12\r")},
     "<IGN><CR>|"},
    {"sequence_broken_by_escape",
     Mode::kTerminal,
     {Feed("\x1b[1\x1b[D")},
     "<IGN><BS>|"},
    {"sequence_broken_by_high_byte",
     Mode::kTerminal,
     {Feed("\x1bO\xc3x")},
     "<IGN><IGN195>x|"},
    {"over_long_sequence_dropped_whole",
     Mode::kTerminal,
     {Feed("\x1b[" + std::string(40, '1') + ";" + std::string(20, '2') + "Dz")},
     "<IGN>z|"},
    {"over_long_sequence_split",
     Mode::kTerminal,
     {Feed("\x1b[" + std::string(30, '9')), Feed(std::string(30, '9')),
      Feed("~ok")},
     "||<IGN>ok|"},

    // The end of input.
    {"end_after_keys", Mode::kPipe, {Feed("ab"), kEnd}, "ab|<EOF><EOF><EOF>"},
    {"end_with_escape_held",
     Mode::kTerminal,
     {Feed("a\x1b"), kEnd},
     "a|<ESC><EOF><EOF><EOF>"},
    {"pipe_end_with_escape_held",
     Mode::kPipe,
     {Feed("\x1b"), kEnd},
     "|<ESC><EOF><EOF><EOF>"},
    {"end_inside_sequence",
     Mode::kPipe,
     {Feed("\x1b[1;"), kEnd},
     "|<IGN><EOF><EOF><EOF>"},
    {"terminal_end_inside_sequence",
     Mode::kTerminal,
     {Feed("\x1b[1;"), kEnd},
     "|<ESC>[1;<EOF><EOF><EOF>"},
    {"end_after_cr", Mode::kPipe, {Feed("a\r"), kEnd}, "a<CR>|<EOF><EOF><EOF>"},
    {"terminal_end_after_cr",
     Mode::kTerminal,
     {Feed("a\r"), kEnd},
     "a<CR>|<EOF><EOF><EOF>"},
    {"bytes_after_end_dropped",
     Mode::kPipe,
     {kEnd, Feed("abc")},
     "<EOF><EOF><EOF><EOF><EOF><EOF>|"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyDecoderTest : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoderTest, DecodesKeys) {
  const Case& c = GetParam();
  EXPECT_EQ(Decode(c.mode, c.steps), c.keys);
}

INSTANTIATE_TEST_SUITE_P(AllKeys, KeyDecoderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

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

// A pipe's bytes are decoded as their keys are taken, and a run of
// characters may be taken at once: on every mix of keys and sequences, cut
// into blocks anywhere and taken in any way, the keys are those of the
// terminal mode's decoder fed every byte at once with no time passing
// (which decodes as it is fed, and then decides as a pipe does).
TEST(KeyDecoderTakeCharacters, ThePipesKeysAreTheEagerDecodersHoweverTaken) {
  const std::string alphabet =
      "ab Z~\x1b\x1b[[OD;1\r\r\n\n\x08\x7f\x01\x80\xff";
  std::mt19937 random(2027);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const size_t length = random() % 40;
    for (size_t i = 0; i < length; ++i) {
      bytes += alphabet[random() % alphabet.size()];
    }
    bytes += 'x';  // ends between keys: the two ends then agree as well
    KeyDecoder eager(Mode::kTerminal);
    eager.Feed(bytes);
    eager.FeedEnd();
    std::string expected;
    for (std::optional<Key> key = eager.TakeKey();
         key->kind != Key::Kind::kEndOfInput; key = eager.TakeKey()) {
      expected += Show(*key);
    }
    KeyDecoder pipe(Mode::kPipe);
    std::string got;
    size_t fed = 0;
    const auto take = [&] {
      for (;;) {
        if (random() % 2 == 0) {
          char codes[8];
          const size_t taken = pipe.TakeCharacters(codes, random() % 8);
          got.append(codes, taken);
          if (taken > 0) continue;
        }
        const std::optional<Key> key = pipe.TakeKey();
        if (!key || key->kind == Key::Kind::kEndOfInput) return;
        got += Show(*key);
      }
    };
    while (fed < bytes.size()) {
      const size_t block = 1 + random() % 6;
      pipe.Feed(std::string_view(bytes).substr(fed, block));
      fed += std::min(block, bytes.size() - fed);
      if (random() % 3 != 0) take();
    }
    pipe.FeedEnd();
    take();
    ASSERT_EQ(got, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace airdist
