#include "console/key_decoder.h"

#include <algorithm>

namespace airdist {
namespace {

constexpr unsigned char kEsc = 27;
constexpr unsigned char kCr = 13;
constexpr unsigned char kLf = 10;

// ECMA-48 byte classes inside a control sequence.
bool IsParameterOrIntermediate(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x3F;
}
bool IsFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool IsCharacter(unsigned char byte) { return byte >= 32 && byte <= 126; }

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, TimePoint at) {
  if (ended_ || bytes.empty()) return;
  if (mode_ == Mode::kTerminal) {
    fed_at_ = at;
    // Read late: what came after the wait is no part of the sequence.
    if (state_ != State::kPlain && fed_at_ - escape_at_ >= kEscapeWait) {
      Abandon();
    }
    for (char c : bytes) FeedByte(static_cast<unsigned char>(c));
    return;
  }
  // Without timing, the bytes decode alike whenever they are decoded.
  if (next_ == pending_.size()) {
    pending_.clear();
    next_ = 0;
  }
  pending_.append(bytes);
}

void KeyDecoder::DecodePending() {
  while (next_ < pending_.size()) {
    FeedByte(static_cast<unsigned char>(pending_[next_++]));
  }
  pending_.clear();
  next_ = 0;
}

std::chrono::milliseconds KeyDecoder::WaitLeft(TimePoint now) const {
  if (state_ == State::kPlain) return kEscapeWait;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(
      escape_at_ + kEscapeWait - now);
  return std::max(left, std::chrono::milliseconds(0));
}

void KeyDecoder::TimePassed() {
  if (!AwaitsTimeout()) return;
  if (state_ != State::kPlain) Abandon();
  after_cr_ = false;
}

void KeyDecoder::FeedEnd() {
  if (ended_) return;
  DecodePending();
  if (mode_ == Mode::kPipe && state_ != State::kPlain &&
      state_ != State::kEscape) {
    Emit(Key::Kind::kIgnored);  // the sequence begun, dropped
  } else if (state_ != State::kPlain) {
    Abandon();  // never complete: not within the wait either
  }
  state_ = State::kPlain;
  after_cr_ = false;
  ended_ = true;
}

std::optional<Key> KeyDecoder::TakeKey() {
  if (keys_.empty()) {
    while (next_ < pending_.size()) {
      const auto byte = static_cast<unsigned char>(pending_[next_++]);
      // FeedByte's path for a character between keys, without the queue.
      if (state_ == State::kPlain && IsCharacter(byte)) {
        after_cr_ = false;
        return Key{Key::Kind::kCharacter, static_cast<char>(byte)};
      }
      FeedByte(byte);
      if (!keys_.empty()) break;
    }
  }
  if (!keys_.empty()) {
    Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  if (ended_) return Key{Key::Kind::kEndOfInput, 0};
  return std::nullopt;
}

size_t KeyDecoder::TakeCharacters(char* codes, size_t size) {
  size_t taken = 0;
  while (taken < size && !keys_.empty() &&
         keys_.front().kind == Key::Kind::kCharacter) {
    codes[taken++] = keys_.front().code;
    keys_.pop_front();
  }
  if (!keys_.empty() || state_ != State::kPlain) return taken;
  const size_t first = next_;
  while (taken < size && next_ < pending_.size() &&
         IsCharacter(static_cast<unsigned char>(pending_[next_]))) {
    codes[taken++] = pending_[next_++];
  }
  if (next_ != first) after_cr_ = false;
  return taken;
}

void KeyDecoder::FeedByte(unsigned char byte) {
  // CR LF (from a file written on another system, or a terminal that
  // sends both for Enter) is one Enter, not two.
  const bool folded_lf = after_cr_ && byte == kLf;
  after_cr_ = false;
  if (folded_lf) return;

  switch (state_) {
    case State::kPlain:
      PlainByte(byte);
      break;
    case State::kEscape:
      if (byte == '[' || byte == 'O') {
        state_ = byte == '[' ? State::kCsi : State::kSs3;
        bare_ = true;
        Hold(byte);
      } else {
        // Nothing typed is lost: the Escape, then the byte as its own key.
        Emit(Key::Kind::kEscape);
        state_ = State::kPlain;
        PlainByte(byte);
      }
      break;
    case State::kCsi:
    case State::kCsiBracket:
    case State::kSs3:
      SequenceByte(byte);
      break;
  }
}

void KeyDecoder::PlainByte(unsigned char byte) {
  if (byte == kEsc) {
    state_ = State::kEscape;
    escape_at_ = fed_at_;
    held_.clear();
  } else if (byte == kCr) {
    Emit(Key::Kind::kEnter);
    after_cr_ = true;
  } else if (byte == kLf) {
    Emit(Key::Kind::kEnter);
  } else if (byte == 8 || byte == 127) {
    Emit(Key::Kind::kBackspace);
  } else if (byte >= 32 && byte <= 126) {
    Emit(Key::Kind::kCharacter, byte);
  } else {
    Emit(Key::Kind::kIgnored, byte);  // control codes and 128 to 255
  }
}

void KeyDecoder::SequenceByte(unsigned char byte) {
  if (state_ == State::kCsi && bare_ && byte == '[') {
    state_ = State::kCsiBracket;
    bare_ = false;
    Hold(byte);
    return;
  }
  if (state_ != State::kCsiBracket && IsParameterOrIntermediate(byte)) {
    // However long the sequence grows, it stays one ignored key, and no
    // more of it is kept than could count as typed.
    bare_ = false;
    Hold(byte);
    return;
  }
  if (IsFinal(byte)) {
    const bool left_arrow =
        bare_ && byte == 'D' && state_ != State::kCsiBracket;
    Emit(left_arrow ? Key::Kind::kBackspace : Key::Kind::kIgnored);
    state_ = State::kPlain;
    return;
  }
  // A byte that cannot belong to the sequence: the broken sequence is
  // dropped and the byte is read on its own (it may be Enter or an ESC).
  Emit(Key::Kind::kIgnored);
  state_ = State::kPlain;
  PlainByte(byte);
}

void KeyDecoder::Hold(unsigned char byte) {
  // A pipe never abandons a sequence: nothing to keep.
  if (mode_ == Mode::kTerminal && held_.size() < kHeldLimit) {
    held_.push_back(static_cast<char>(byte));
  }
}

void KeyDecoder::Abandon() {
  Emit(Key::Kind::kEscape);
  state_ = State::kPlain;
  // Each a character: [, O and the parameter and intermediate bytes.
  for (char c : held_) PlainByte(static_cast<unsigned char>(c));
  held_.clear();
}

void KeyDecoder::Emit(Key::Kind kind, unsigned char code) {
  keys_.push_back(Key{kind, static_cast<char>(code)});
}

}  // namespace airdist
