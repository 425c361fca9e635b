// Turns the bytes of the keyboard into keys. Pure logic: the byte source
// feeds it each block of bytes with the time it came and, on a terminal,
// tells it when a short time passed with no byte. That is how a lone
// Escape is told from the start of a sequence.
//
// Both modes: 32 to 126 are characters; 8 and 127 are Backspace; ESC [ D
// and ESC O D (the Left arrow in both cursor-key modes) are Backspace too.
// Every other escape sequence (CSI with its parameters and intermediates,
// SS3, the Linux console's ESC [ [ x) is taken whole as one ignored key, as
// are the other control codes and every byte from 128 to 255. An ESC
// followed by a byte other than [ or O is an Escape, and that byte then
// counts as a key of its own. A sequence broken by a byte that cannot be
// part of it is dropped, and that byte counts on its own.
//
// Both modes: LF, CR and CR LF are each one Enter. Keys typed before raw
// mode reach a terminal with each Enter turned into LF, and Ctrl-J is LF:
// neither may be lost.
// Terminal mode: a terminal sends a key's sequence at once, so the bytes
// after an ESC belong to it only when they come within kEscapeWait of the
// ESC. An ESC with nothing after it by then is an Escape. A sequence not
// complete by then is abandoned, once TimePassed is called or the next
// bytes come, and counts as typed: the Escape, then each of its bytes as a
// key of its own (at most kHeldLimit of them: the line they are typed into
// holds no more). The input ending is the same. An LF counts as part of
// the CR before it only when no TimePassed came between them: a CR LF
// pair typed ahead is one Enter even when a read splits it, while Enter
// and then Ctrl-J typed later are two.
// Pipe mode: there is no timing, so an ESC waits for the next byte however
// late it comes, an LF just after a CR is always part of it, and a
// sequence begun at the end of input is dropped.
#ifndef AIRDIST_CONSOLE_KEY_DECODER_H_
#define AIRDIST_CONSOLE_KEY_DECODER_H_

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_source.h"

namespace airdist {

class KeyDecoder {
 public:
  enum class Mode { kTerminal, kPipe };
  using TimePoint = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::milliseconds kEscapeWait{100};
  static constexpr size_t kHeldLimit = 255;

  explicit KeyDecoder(Mode mode) : mode_(mode) {}

  // Decodes the bytes, after any fed before: a sequence may be split
  // across calls anywhere. Bytes fed after FeedEnd are dropped. `at` is
  // when they came; it counts in terminal mode only (a pipe has no time).
  void Feed(std::string_view bytes, TimePoint at = {});

  // No byte came for kEscapeWait: in terminal mode an ESC held becomes an
  // Escape and a sequence begun is abandoned (see above), and an LF after
  // it is an Enter of its own. In pipe mode nothing changes.
  void TimePassed();

  // No byte will ever come: an ESC held is an Escape, a sequence begun is
  // abandoned on a terminal and dropped from a pipe, and once the keys
  // decoded so far are taken every key is kEndOfInput.
  void FeedEnd();

  // True in terminal mode when an ESC or a sequence begun is held, or the
  // last byte was a CR: the source should wait kEscapeWait for a byte and
  // call TimePassed if none comes.
  bool AwaitsTimeout() const {
    return mode_ == Mode::kTerminal && (state_ != State::kPlain || after_cr_);
  }

  // While AwaitsTimeout: how long the source should still wait at `now`
  // before calling TimePassed. For a sequence held, what is left of
  // kEscapeWait from its ESC (zero once that is over); after a CR, the
  // whole kEscapeWait.
  std::chrono::milliseconds WaitLeft(TimePoint now) const;

  // The next decoded key, or nothing when more bytes are needed.
  std::optional<Key> TakeKey();

  // Takes up to `size` keys into `codes` while the next key is a
  // character, each its code (32 to 126): what TakeKey would give one by
  // one. Returns how many.
  size_t TakeCharacters(char* codes, size_t size);

 private:
  enum class State {
    kPlain,       // between keys
    kEscape,      // ESC seen
    kCsi,         // ESC [ and maybe parameters and intermediates
    kCsiBracket,  // ESC [ [ : the Linux console's F1 to F5, one byte left
    kSs3,         // ESC O and maybe parameters
  };

  // Pipe mode decodes the bytes fed as their keys are taken: a block of
  // piped keys is mostly plain characters, taken straight from the bytes.
  // Decodes the bytes held so.
  void DecodePending();
  void FeedByte(unsigned char byte);
  void PlainByte(unsigned char byte);
  void SequenceByte(unsigned char byte);
  void Hold(unsigned char byte);
  // The ESC held was an Escape, and what followed it was typed after it.
  void Abandon();
  void Emit(Key::Kind kind, unsigned char code = 0);

  Mode mode_;
  State state_ = State::kPlain;
  TimePoint fed_at_{};     // when the bytes being decoded came
  TimePoint escape_at_{};  // when the ESC held came
  std::string held_;       // the sequence's bytes after its ESC
  bool bare_ = true;       // no parameter or intermediate in the sequence
  bool after_cr_ = false;  // an LF now completes CR LF
  bool ended_ = false;
  std::deque<Key> keys_;  // decoded from bytes before pending_'s
  std::string pending_;   // pipe mode: bytes fed, from next_ not decoded
  size_t next_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_KEY_DECODER_H_
