#include "places/angle_text.h"

#include <GeographicLib/DMS.hpp>
#include <exception>

#include "places/angle_token.h"
#include "places/city_resolver.h"
#include "places/decimal_text.h"

namespace airdist {
namespace {

// The most tokens a well-formed angle has: a letter, a sign, three
// numbers with their marks, a letter.
constexpr size_t kMostTokens = 9;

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
std::string BodyFault(const AngleToken* body, size_t count, std::string* dms) {
  if (count == 1 && body[0].kind == AngleTokenKind::kNumber) return {};
  struct Piece {
    std::string_view number;
    int unit;   // 0 degrees, 1 minutes, 2 seconds
    char mark;  // as DMS::Decode reads it; none after the last
  };
  Piece pieces[3];
  size_t n = 0;
  const bool colons = count > 1 && body[1].kind == AngleTokenKind::kColon;
  int unit = -1;
  for (size_t i = 0; i < count;) {
    if (body[i].kind != AngleTokenKind::kNumber || n == 3) return kMalformed;
    Piece piece{body[i++].text, unit + 1, '\0'};
    if (i == count) {
      // A last mark left out: the unit after the one before.
      if (unit < 0) return kMalformed;
    } else if (colons) {
      if (body[i].kind != AngleTokenKind::kColon || ++i == count)
        return kMalformed;
      piece.mark = ':';
    } else {
      const AngleTokenKind kind = body[i++].kind;
      if (kind != AngleTokenKind::kDegree && kind != AngleTokenKind::kMinute &&
          kind != AngleTokenKind::kSecond) {
        return kMalformed;
      }
      piece.unit = kind == AngleTokenKind::kDegree   ? 0
                   : kind == AngleTokenKind::kMinute ? 1
                                                     : 2;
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
  AngleToken tokens[kMostTokens];
  size_t count = 0;
  bool too_many = false;
  bool blank = false;
  bool number = false;
  std::string_view stray;  // the first
  for (std::string_view rest = text; !rest.empty();) {
    AngleToken token = NextAngleToken(rest);
    rest.remove_prefix(token.text.size());
    if (token.kind == AngleTokenKind::kStray) {
      if (stray.empty()) stray = token.text;
      continue;
    }
    blank = blank || token.kind == AngleTokenKind::kBlank;
    number = number || token.kind == AngleTokenKind::kNumber;
    // Two minute marks are a seconds mark.
    if (token.kind == AngleTokenKind::kMinute && count > 0 &&
        tokens[count - 1].kind == AngleTokenKind::kMinute &&
        tokens[count - 1].text.data() + tokens[count - 1].text.size() ==
            token.text.data()) {
      tokens[count - 1] = {AngleTokenKind::kSecond,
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
  const AngleToken* const front =
      tokens[0].kind == AngleTokenKind::kLetter ? &tokens[0] : nullptr;
  const AngleToken* const back =
      !too_many && count > 1 &&
              tokens[count - 1].kind == AngleTokenKind::kLetter
          ? &tokens[count - 1]
          : nullptr;
  const AngleToken* const letter = front ? front : back;
  if (letter) {
    const char c = letter->text[0];
    reading.axis = c == 'N' || c == 'n' || c == 'S' || c == 's'
                       ? AngleAxis::kLatitude
                       : AngleAxis::kLongitude;
  }
  if (!stray.empty()) {
    reading.fault = "has a stray " + StrayForMessage(stray);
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
  const AngleToken* sign = nullptr;
  bool number_seen = false;
  for (size_t i = 0; i < count; ++i) {
    number_seen = number_seen || tokens[i].kind == AngleTokenKind::kNumber;
    if (tokens[i].kind == AngleTokenKind::kSign) {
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
    if (tokens[i].kind == AngleTokenKind::kLetter && &tokens[i] != letter) {
      reading.fault = kMalformed;
      return reading;
    }
  }
  if (sign && letter) {
    reading.fault = "has both a sign and a hemisphere letter";
    return reading;
  }
  const AngleToken* const body = tokens + (front || sign ? 1 : 0);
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
