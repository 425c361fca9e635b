#include "places/angle_token.h"

#include <array>
#include <cstdio>

#include "places/city_resolver.h"
#include "places/decimal_text.h"

namespace airdist {
namespace {

constexpr std::array<AngleTokenKind, 128> kAsciiKinds = [] {
  std::array<AngleTokenKind, 128> kinds{};  // kStray
  for (char c = '0'; c <= '9'; ++c)
    kinds[static_cast<size_t>(c)] = AngleTokenKind::kNumber;
  const struct {
    const char* chars;
    AngleTokenKind kind;
  } kClasses[] = {
      {".", AngleTokenKind::kPoint},         {"+-", AngleTokenKind::kSign},
      {"NnSsEeWw", AngleTokenKind::kLetter}, {"dD", AngleTokenKind::kDegree},
      {"'", AngleTokenKind::kMinute},        {"\"", AngleTokenKind::kSecond},
      {":", AngleTokenKind::kColon},         {" \t", AngleTokenKind::kBlank},
  };
  for (const auto& c : kClasses) {
    for (const char* p = c.chars; *p != '\0'; ++p) {
      kinds[static_cast<size_t>(*p)] = c.kind;
    }
  }
  return kinds;
}();

// The marks beyond ASCII, in UTF-8.
constexpr struct {
  std::string_view bytes;
  AngleTokenKind kind;
} kSymbols[] = {
    {"\xC2\xB0", AngleTokenKind::kDegree},      // degree sign
    {"\xC2\xBA", AngleTokenKind::kDegree},      // masculine ordinal indicator
    {"\xE2\x80\xB2", AngleTokenKind::kMinute},  // prime
    {"\xE2\x80\x99", AngleTokenKind::kMinute},  // right single quotation mark
    {"\xC2\xB4", AngleTokenKind::kMinute},      // acute accent
    {"\xE2\x80\xB3", AngleTokenKind::kSecond},  // double prime
    {"\xE2\x80\x9D", AngleTokenKind::kSecond},  // right double quotation mark
};

// The length of the valid UTF-8 sequence at the start of `text` and its
// code point; 0 when it is none.
size_t Utf8Sequence(std::string_view text, uint32_t* code) {
  const auto byte = [&](size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(0);
  size_t length = 0;
  uint32_t low = 0;  // the least code point of that length
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    low = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  uint32_t value = lead & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = value << 6 | (byte(i) & 0x3Fu);
  }
  if (value < low || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  *code = value;
  return length;
}

}  // namespace

AngleToken NextAngleToken(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 128) {
    const AngleTokenKind kind = kAsciiKinds[lead];
    if (kind == AngleTokenKind::kNumber || kind == AngleTokenKind::kPoint) {
      const size_t length = DecimalNumberLength(text);
      if (length > 0) return {AngleTokenKind::kNumber, text.substr(0, length)};
    }
    return {kind, text.substr(0, 1)};
  }
  for (const auto& symbol : kSymbols) {
    if (text.starts_with(symbol.bytes)) {
      return {symbol.kind, text.substr(0, symbol.bytes.size())};
    }
  }
  uint32_t code = 0;
  const size_t length = Utf8Sequence(text, &code);
  return {AngleTokenKind::kStray, text.substr(0, length == 0 ? 1 : length)};
}

std::string StrayForMessage(std::string_view stray) {
  uint32_t code = 0;
  if (stray.size() > 1 && Utf8Sequence(stray, &code) == stray.size()) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
  }
  return QuotedForMessage(stray);
}

}  // namespace airdist
