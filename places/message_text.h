// Text from outside (a city, a file name, an option's value) as a message
// shows it: nothing in it may drive the terminal the message lands on, and
// no value makes a message without bound.
#ifndef AIRDIST_PLACES_MESSAGE_TEXT_H_
#define AIRDIST_PLACES_MESSAGE_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace airdist {

// What the messages' reader shows: ASCII only, or UTF-8 (the locale's
// character set is UTF-8; the program's edge tells).
enum class MessageCharset { kAscii, kUtf8 };

// The charset of the messages made while it lives, then the one before.
// The command line sets it once for its run; kAscii when none is set. Not
// for two threads.
class MessageCharsetScope {
 public:
  explicit MessageCharsetScope(MessageCharset charset);
  ~MessageCharsetScope();
  MessageCharsetScope(const MessageCharsetScope&) = delete;
  MessageCharsetScope& operator=(const MessageCharsetScope&) = delete;

 private:
  MessageCharset before_;
};

// The longest text a message quotes, in characters (see below).
inline constexpr size_t kLongestQuote = 60;

// `text` with each byte outside 32 to 126 written \xNN. Under kUtf8 a
// well-formed UTF-8 sequence of a printable character stands as itself
// ("zürich"); the C1 controls (U+0080 to U+009F), the invisible format
// characters that reorder or hide text (bidirectional controls, zero
// widths, U+2028 and U+2029, the byte-order mark, tags), the blanks other
// than the ASCII blank (no-break and typographic spaces) and the
// noncharacters stay escaped byte by byte, as does every byte of an
// ill-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short).
std::string EscapedForMessage(std::string_view text);

// `text` in single quotes, escaped as above, cut after kLongestQuote
// characters with "...": a byte is a character, and under kUtf8 so is a
// sequence shown as itself, which a cut never splits.
std::string QuotedForMessage(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_PLACES_MESSAGE_TEXT_H_
