#include "places/angle_text.h"

#include <cmath>
#include <limits>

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

// A component of degrees, minutes and seconds.
struct Piece {
  std::string_view number;
  int unit;  // 0 degrees, 1 minutes, 2 seconds
};

// A component's value as GeographicLib's DMS::Decode makes it, so that an
// angle reads to the same bits as there (its tests hold the two side by
// side): a whole number digit by digit in a double, each step rounded, so
// that too many digits make infinity; one with a point, the nearest double
// to all its text as a stream reads it, the largest double when too large.
double PieceValue(std::string_view number) {
  if (number.find('.') != std::string_view::npos) {
    const double value = DecimalValue(number);
    return std::isinf(value) ? std::numeric_limits<double>::max() : value;
  }
  double value = 0;
  for (const char c : number) value = 10 * value + (c - '0');
  return value;
}

// Degrees, minutes and seconds summed as DMS::Decode sums them: in the
// smallest unit that is not zero, then divided once into degrees (a sum
// of fractions of a degree would round each of them).
double PiecesValue(const Piece* pieces, size_t count) {
  double parts[3] = {0, 0, 0};
  for (size_t k = 0; k < count; ++k)
    parts[pieces[k].unit] = PieceValue(pieces[k].number);
  if (parts[2] != 0) return (60 * (60 * parts[0] + parts[1]) + parts[2]) / 3600;
  if (parts[1] != 0) return (60 * parts[0] + parts[1]) / 60;
  return parts[0];
}

// The body of an angle, its sign and letter taken off: a decimal number,
// or degrees, minutes and seconds, whose value is then set in `degrees`.
// Empty when well formed; else the fault.
std::string BodyFault(const AngleToken* body, size_t count, double* degrees) {
  if (count == 1 && body[0].kind == AngleTokenKind::kNumber) {
    *degrees = DecimalValue(body[0].text);
    return {};
  }
  Piece pieces[3];
  size_t n = 0;
  const bool colons = count > 1 && body[1].kind == AngleTokenKind::kColon;
  int unit = -1;
  for (size_t i = 0; i < count;) {
    if (body[i].kind != AngleTokenKind::kNumber || n == 3) return kMalformed;
    Piece piece{body[i++].text, unit + 1};
    if (i == count) {
      // A last mark left out: the unit after the one before.
      if (unit < 0) return kMalformed;
    } else if (colons) {
      if (body[i].kind != AngleTokenKind::kColon || ++i == count)
        return kMalformed;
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
  *degrees = PiecesValue(pieces, n);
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
  double degrees = 0;
  reading.fault = BodyFault(body, body_count, &degrees);
  if (!reading.fault.empty()) return reading;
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
