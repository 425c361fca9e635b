#include "places/message_text.h"

#include <cstdio>

namespace airdist {
namespace {

MessageCharset g_charset = MessageCharset::kAscii;

// Code points that a terminal would not show as a character of their own:
// the C1 controls, and the format characters that reorder, join or hide
// the text around them, and the blanks a reader would take for ASCII
// ones: any of them could make a quoted value read as another.
struct Range {
  char32_t first;
  char32_t last;
};
constexpr Range kHidden[] = {
    {0x80, 0x9F},        // C1 controls (0x9B is CSI to some terminals)
    {0xA0, 0xA0},        // no-break space: read as a blank, it is not one
    {0xAD, 0xAD},        // soft hyphen
    {0x600, 0x605},      // Arabic number signs
    {0x61C, 0x61C},      // Arabic letter mark
    {0x6DD, 0x6DD},      // Arabic end of ayah
    {0x70F, 0x70F},      // Syriac abbreviation mark
    {0x8E2, 0x8E2},      // Arabic disputed end of ayah
    {0x1680, 0x1680},    // Ogham space mark
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x2000, 0x200A},    // the typographic spaces
    {0x200B, 0x200F},    // zero widths, left-to-right and right-to-left marks
    {0x2028, 0x202F},    // separators, embeddings, narrow no-break space
    {0x205F, 0x205F},    // medium mathematical space
    {0x2060, 0x206F},    // word joiner, invisible operators, isolates
    {0x3000, 0x3000},    // ideographic space
    {0xFDD0, 0xFDEF},    // noncharacters
    {0xFEFF, 0xFEFF},    // byte-order mark, zero-width no-break space
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0xE0000, 0xE007F},  // tags
};

bool Hidden(char32_t code) {
  if ((code & 0xFFFE) == 0xFFFE) return true;  // U+xFFFE, U+xFFFF
  for (const Range& range : kHidden) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence of a shown character at the
// start of `text`; 0 when there is none (Unicode's table 3-7).
size_t ShownSequence(std::string_view text) {
  const auto byte = [&text](size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // up to U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if (!Continuation(byte(i))) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return Hidden(code) ? 0 : length;
}

// The bytes of the next character of `text` as a message shows it, and
// how many bytes of `text` it takes.
size_t NextCharacter(std::string_view text, std::string* out) {
  const auto code = static_cast<unsigned char>(text.front());
  if (code >= 32 && code <= 126) {
    *out += text.front();
    return 1;
  }
  if (g_charset == MessageCharset::kUtf8) {
    if (const size_t length = ShownSequence(text); length > 0) {
      out->append(text.substr(0, length));
      return length;
    }
  }
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", code);
  *out += escape;
  return 1;
}

}  // namespace

MessageCharsetScope::MessageCharsetScope(MessageCharset charset)
    : before_(g_charset) {
  g_charset = charset;
}

MessageCharsetScope::~MessageCharsetScope() { g_charset = before_; }

std::string EscapedForMessage(std::string_view text) {
  std::string escaped;
  while (!text.empty()) text.remove_prefix(NextCharacter(text, &escaped));
  return escaped;
}

std::string QuotedForMessage(std::string_view text) {
  std::string quoted = "'";
  for (size_t shown = 0; !text.empty(); ++shown) {
    if (shown == kLongestQuote) {
      quoted += "...";
      break;
    }
    text.remove_prefix(NextCharacter(text, &quoted));
  }
  return quoted + "'";
}

}  // namespace airdist
