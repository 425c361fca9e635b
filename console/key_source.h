// Keys as line entry sees them. The real sources (terminal, pipe) and the
// scripted source of the tests all turn bytes into these.
#ifndef AIRDIST_CONSOLE_KEY_SOURCE_H_
#define AIRDIST_CONSOLE_KEY_SOURCE_H_

#include <cstddef>
#include <optional>

namespace airdist {

struct Key {
  enum class Kind {
    kCharacter,   // a character code 32 to 126, in `code`
    kBackspace,   // Backspace (8 or 127) or the Left arrow
    kEscape,      // Escape alone
    kEnter,       // Enter: CR, LF or CR LF
    kIgnored,     // any other key: control codes, function keys, ...
    kEndOfInput,  // no key will ever come again
    kResumed,     // not a key: the program is back in the foreground after
                  // a stop, and the screen may no longer show the line
  };
  Kind kind = Kind::kIgnored;
  char code = 0;

  bool operator==(const Key&) const = default;
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Waits for the next key. Once kEndOfInput is returned, every later call
  // returns it too.
  virtual Key NextKey() = 0;
  // The next key when it is already at hand (typed ahead, read in a block
  // before), taken without reading or waiting; none when it would have to
  // be read: then NextKey, which may wait. Line entry echoes the keys at
  // hand in one write. The default has none at hand.
  virtual std::optional<Key> KeyAtHand() { return std::nullopt; }
  // Takes up to `size` keys at hand into `codes` while the next is a
  // character, each its code (32 to 126), as KeyAtHand would give them
  // one by one; returns how many. Line entry takes a typed run so. The
  // default takes none.
  virtual size_t CharactersAtHand(char* codes, size_t size) {
    static_cast<void>(codes);
    static_cast<void>(size);
    return 0;
  }
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_KEY_SOURCE_H_
