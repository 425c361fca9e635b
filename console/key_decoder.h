// Turns the bytes of the keyboard into keys. Pure logic: the byte source
// feeds it and, on a terminal, tells it when a short time passed with no
// byte, which is how a lone Escape is told from the start of a sequence.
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
// Terminal mode: an ESC with no byte after it when TimePassed is called is
// an Escape, and an LF counts as part of the CR before it only when no
// TimePassed came between them: a CR LF pair typed ahead is one Enter even
// when a read splits it, while Enter and then Ctrl-J typed later are two.
// Pipe mode: there is no timing, so an ESC waits for the next byte however
// late it comes, and an LF just after a CR is always part of it.
#ifndef AIRDIST_CONSOLE_KEY_DECODER_H_
#define AIRDIST_CONSOLE_KEY_DECODER_H_

#include <deque>
#include <optional>
#include <string_view>

#include "console/key_source.h"

namespace airdist {

class KeyDecoder {
 public:
  enum class Mode { kTerminal, kPipe };

  explicit KeyDecoder(Mode mode) : mode_(mode) {}

  // Decodes the bytes, after any fed before: a sequence may be split
  // across calls anywhere. Bytes fed after FeedEnd are dropped.
  void Feed(std::string_view bytes);

  // No byte came for about 100 ms: in terminal mode a lone ESC held
  // becomes an Escape, and an LF after it is an Enter of its own. Anything
  // else held (a sequence begun) is kept, and in pipe mode nothing changes.
  void TimePassed();

  // No byte will ever come: an ESC held is an Escape, a sequence begun is
  // dropped, and once the keys decoded so far are taken every key is
  // kEndOfInput.
  void FeedEnd();

  // True in terminal mode when a lone ESC is held or the last byte was a
  // CR: the source should wait about 100 ms for a byte and call TimePassed
  // if none comes.
  bool AwaitsTimeout() const {
    return mode_ == Mode::kTerminal && (state_ == State::kEscape || after_cr_);
  }

  // The next decoded key, or nothing when more bytes are needed.
  std::optional<Key> TakeKey();

 private:
  enum class State {
    kPlain,       // between keys
    kEscape,      // ESC seen
    kCsi,         // ESC [ and maybe parameters and intermediates
    kCsiBracket,  // ESC [ [ : the Linux console's F1 to F5, one byte left
    kSs3,         // ESC O and maybe parameters
  };

  void FeedByte(unsigned char byte);
  void PlainByte(unsigned char byte);
  void SequenceByte(unsigned char byte);
  void Emit(Key::Kind kind, unsigned char code = 0);

  Mode mode_;
  State state_ = State::kPlain;
  bool bare_ = true;       // no parameter or intermediate in the sequence
  bool after_cr_ = false;  // an LF now completes CR LF
  bool ended_ = false;
  std::deque<Key> keys_;
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_KEY_DECODER_H_
