#include "cli/angle_text.h"

#include <GeographicLib/DMS.hpp>
#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "cli/city_resolver.h"
#include "cli/decimal_text.h"

namespace airdist {
namespace {

// What a character of an angle is. A number is lexed whole (digits, point
// and exponent); kPoint is a point with no digit beside it.
enum class Kind : uint8_t {
  kStray,
  kNumber,
  kPoint,
  kSign,
  kLetter,
  kDegree,
  kMinute,
  kSecond,
  kColon,
  kBlank,
};

constexpr std::array<Kind, 128> kAsciiKinds = [] {
  std::array<Kind, 128> kinds{};  // kStray
  for (char c = '0'; c <= '9'; ++c)
    kinds[static_cast<size_t>(c)] = Kind::kNumber;
  const struct {
    const char* chars;
    Kind kind;
  } kClasses[] = {
      {".", Kind::kPoint},   {"+-", Kind::kSign},   {"NnSsEeWw", Kind::kLetter},
      {"dD", Kind::kDegree}, {"'", Kind::kMinute},  {"\"", Kind::kSecond},
      {":", Kind::kColon},   {" \t", Kind::kBlank},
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
  Kind kind;
} kSymbols[] = {
    {"\xC2\xB0", Kind::kDegree},      // degree sign
    {"\xC2\xBA", Kind::kDegree},      // masculine ordinal indicator
    {"\xE2\x80\xB2", Kind::kMinute},  // prime
    {"\xE2\x80\x99", Kind::kMinute},  // right single quotation mark
    {"\xC2\xB4", Kind::kMinute},      // acute accent
    {"\xE2\x80\xB3", Kind::kSecond},  // double prime
    {"\xE2\x80\x9D", Kind::kSecond},  // right double quotation mark
};

struct Token {
  Kind kind;
  std::string_view text;
};

// The most tokens a well-formed angle has: a letter, a sign, three
// numbers with their marks, a letter.
constexpr size_t kMostTokens = 9;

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

// The token at the start of `text`, not empty.
Token NextToken(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 128) {
    const Kind kind = kAsciiKinds[lead];
    if (kind == Kind::kNumber || kind == Kind::kPoint) {
      const size_t length = DecimalNumberLength(text);
      if (length > 0) return {Kind::kNumber, text.substr(0, length)};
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
  return {Kind::kStray, text.substr(0, length == 0 ? 1 : length)};
}

std::string StrayFault(std::string_view stray) {
  uint32_t code = 0;
  if (stray.size() > 1 && Utf8Sequence(stray, &code) == stray.size()) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return std::string("has a stray ") + name;
  }
  return "has a stray " + QuotedForMessage(stray);
}

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool HasExponent(std::string_view number) {
  return number.find_first_of("eE") != std::string_view::npos;
}

// The whole part of a component, as written, is below 60.
bool BelowSixty(std::string_view number) {
  number = number.substr(0, number.find('.'));
  while (!number.empty() && number.front() == '0') number.remove_prefix(1);
  return number.size() < 2 || (number.size() == 2 && number < "60");
}

constexpr char kMalformed[] = "is not a number or degrees, minutes and seconds";

// The body of an angle, its sign and letter taken off: a decimal number,
// or degrees, minutes and seconds, whose text is then rebuilt in `dms`
// with ASCII marks, as DMS::Decode reads it. Empty when well formed; else
// the fault.
std::string BodyFault(const Token* body, size_t count, std::string* dms) {
  if (count == 1 && body[0].kind == Kind::kNumber) return {};
  struct Piece {
    std::string_view number;
    int unit;   // 0 degrees, 1 minutes, 2 seconds
    char mark;  // as DMS::Decode reads it; none after the last
  };
  Piece pieces[3];
  size_t n = 0;
  const bool colons = count > 1 && body[1].kind == Kind::kColon;
  int unit = -1;
  for (size_t i = 0; i < count;) {
    if (body[i].kind != Kind::kNumber || n == 3) return kMalformed;
    Piece piece{body[i++].text, unit + 1, '\0'};
    if (i == count) {
      // A last mark left out: the unit after the one before.
      if (unit < 0) return kMalformed;
    } else if (colons) {
      if (body[i].kind != Kind::kColon || ++i == count) return kMalformed;
      piece.mark = ':';
    } else {
      const Kind kind = body[i++].kind;
      if (kind != Kind::kDegree && kind != Kind::kMinute &&
          kind != Kind::kSecond) {
        return kMalformed;
      }
      piece.unit = kind == Kind::kDegree ? 0 : kind == Kind::kMinute ? 1 : 2;
      if (piece.unit <= unit) return kMalformed;
      piece.mark = "d'\""[piece.unit];
    }
    if (piece.unit > 2) return kMalformed;
    unit = piece.unit;
    pieces[n++] = piece;
  }
  if (n == 0) return kMalformed;
  for (size_t k = 0; k < n; ++k) {
    const Piece& piece = pieces[k];
    if (HasExponent(piece.number)) return kMalformed;
    if (k + 1 < n && !AllDigits(piece.number)) return kMalformed;
  }
  static const char* const kUnits[] = {"degrees", "minutes", "seconds"};
  for (size_t k = 0; k < n; ++k) {
    const Piece& piece = pieces[k];
    if (piece.unit > 0 && !BelowSixty(piece.number)) {
      return "has " + AngleForMessage(piece.number) + " " + kUnits[piece.unit] +
             "; minutes and seconds are below 60";
    }
  }
  for (size_t k = 0; k < n; ++k) {
    *dms += pieces[k].number;
    if (pieces[k].mark != '\0') *dms += pieces[k].mark;
  }
  return {};
}

}  // namespace

AngleReading ReadAngle(std::string_view text) {
  AngleReading reading;
  Token tokens[kMostTokens];
  size_t count = 0;
  bool too_many = false;
  bool blank = false;
  bool number = false;
  std::string_view stray;  // the first
  for (std::string_view rest = text; !rest.empty();) {
    Token token = NextToken(rest);
    rest.remove_prefix(token.text.size());
    if (token.kind == Kind::kStray) {
      if (stray.empty()) stray = token.text;
      continue;
    }
    blank = blank || token.kind == Kind::kBlank;
    number = number || token.kind == Kind::kNumber;
    // Two minute marks are a seconds mark.
    if (token.kind == Kind::kMinute && count > 0 &&
        tokens[count - 1].kind == Kind::kMinute &&
        tokens[count - 1].text.data() + tokens[count - 1].text.size() ==
            token.text.data()) {
      tokens[count - 1] = {Kind::kSecond,
                           {tokens[count - 1].text.data(),
                            tokens[count - 1].text.size() + token.text.size()}};
      continue;
    }
    if (count == kMostTokens) {
      too_many = true;
    } else {
      tokens[count++] = token;
    }
  }
  // "inf" and "nan" are no numbers rather than letters gone astray.
  if (!number) {
    reading.fault = "is not a number";
    return reading;
  }
  const Token* const front =
      tokens[0].kind == Kind::kLetter ? &tokens[0] : nullptr;
  const Token* const back =
      !too_many && count > 1 && tokens[count - 1].kind == Kind::kLetter
          ? &tokens[count - 1]
          : nullptr;
  const Token* const letter = front ? front : back;
  if (letter) {
    const char c = letter->text[0];
    reading.axis = c == 'N' || c == 'n' || c == 'S' || c == 's'
                       ? AngleAxis::kLatitude
                       : AngleAxis::kLongitude;
  }
  if (!stray.empty()) {
    reading.fault = StrayFault(stray);
    return reading;
  }
  if (blank) {
    reading.fault = "has a blank inside";
    return reading;
  }
  if (too_many) {
    reading.fault = kMalformed;
    return reading;
  }
  if (front && back) {
    reading.fault = "has two hemisphere letters";
    return reading;
  }
  // The sign: first, or right after a leading letter (which is refused
  // below); anywhere after a number it is a sum the reader does not do.
  const Token* sign = nullptr;
  bool number_seen = false;
  for (size_t i = 0; i < count; ++i) {
    number_seen = number_seen || tokens[i].kind == Kind::kNumber;
    if (tokens[i].kind == Kind::kSign) {
      if (number_seen) {
        reading.fault = "has a sign inside";
        return reading;
      }
      if (sign != nullptr || i > (front ? 1 : 0)) {
        reading.fault = kMalformed;
        return reading;
      }
      sign = &tokens[i];
    }
  }
  for (size_t i = 0; i < count; ++i) {
    if (tokens[i].kind == Kind::kLetter && &tokens[i] != letter) {
      reading.fault = kMalformed;
      return reading;
    }
  }
  if (sign && letter) {
    reading.fault = "has both a sign and a hemisphere letter";
    return reading;
  }
  const Token* const body = tokens + (front || sign ? 1 : 0);
  const size_t body_count = count - (front || sign ? 1 : 0) - (back ? 1 : 0);
  std::string dms;
  reading.fault = BodyFault(body, body_count, &dms);
  if (!reading.fault.empty()) return reading;
  double degrees = 0;
  if (dms.empty()) {
    degrees = DecimalValue(body[0].text);
  } else {
    try {
      GeographicLib::DMS::flag ignored;
      degrees = GeographicLib::DMS::Decode(dms, ignored);
    } catch (const std::exception&) {
      reading.fault = kMalformed;
      return reading;
    }
  }
  const bool negative =
      (sign && sign->text[0] == '-') ||
      (letter && (letter->text[0] == 'S' || letter->text[0] == 's' ||
                  letter->text[0] == 'W' || letter->text[0] == 'w'));
  reading.degrees = negative ? -degrees : degrees;
  return reading;
}

std::string AngleForMessage(std::string_view text) {
  const std::string quoted = QuotedForMessage(text);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace airdist
