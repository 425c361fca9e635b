#include "numbers/picture.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numbers/number_item.h"
#include "numbers/power_of_ten.h"

namespace airdist {
namespace {

bool IsFieldChar(char c) { return c == '#' || c == ',' || c == '.'; }

struct Field {
  int integer_positions = 0;
  int decimal_places = 0;
  int width = 0;
  bool grouping = false;
  bool has_point = false;
};

// Reads the field that starts at *position and moves past it. A second "."
// starts the next field.
Field ReadField(std::string_view picture, size_t* position) {
  Field field;
  for (; *position < picture.size(); ++*position) {
    const char c = picture[*position];
    if (!IsFieldChar(c) || (c == '.' && field.has_point)) break;
    if (c == '.') {
      field.has_point = true;
    } else if (c == '#') {
      ++(field.has_point ? field.decimal_places : field.integer_positions);
    } else if (!field.has_point) {  // ','
      field.grouping = true;
      ++field.integer_positions;
    }
    ++field.width;
  }
  return field;
}

// Appends the literal characters from *position up to the next field
// character or the end of the picture.
void CopyLiterals(std::string_view picture, size_t* position, Text* result) {
  while (*position < picture.size() && !IsFieldChar(picture[*position])) {
    *result += picture[(*position)++];
  }
}

Text OverflowForm(long double value) {
  Text number = NumberText(value);
  if (!number.empty() && number[0] == ' ') number.erase(0, 1);
  return "%" + number;
}

// Adds one to the last digit of `integer` followed by `fraction`, the carry
// running left; a carry out of the first digit puts a "1" in front.
void AddOneToLastDigit(std::string* integer, std::string* fraction) {
  for (std::string* part : {fraction, integer}) {
    for (size_t i = part->size(); i-- > 0;) {
      if ((*part)[i] != '9') {
        ++(*part)[i];
        return;
      }
      (*part)[i] = '0';
    }
  }
  integer->insert(0, "1");
}

std::string GroupByThrees(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

Text FieldText(long double value, const Field& field) {
  if (!std::isfinite(value)) return OverflowForm(value);
  const DecimalDigitsResult decimal = DecimalDigits(value);

  // Plain decimal: the integer digits (none below 1) and the fraction.
  std::string integer;
  std::string fraction;
  if (decimal.digits != "0") {
    const long point = static_cast<long>(decimal.digits.size()) +
                       static_cast<long>(decimal.exponent);
    if (decimal.exponent >= 0) {
      integer = decimal.digits +
                std::string(static_cast<size_t>(decimal.exponent), '0');
    } else if (point > 0) {
      integer = decimal.digits.substr(0, static_cast<size_t>(point));
      fraction = decimal.digits.substr(static_cast<size_t>(point));
    } else {
      fraction = std::string(static_cast<size_t>(-point), '0') + decimal.digits;
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

  // Half up on the decimal digits: only the first dropped digit counts.
  const size_t places = static_cast<size_t>(field.decimal_places);
  if (fraction.size() <= places) {
    fraction.append(places - fraction.size(), '0');
  } else {
    const bool round_up = fraction[places] >= '5';
    fraction.resize(places);
    if (round_up) AddOneToLastDigit(&integer, &fraction);
  }

  const size_t positions = static_cast<size_t>(field.integer_positions);
  if (integer.size() > positions) return OverflowForm(value);

  Text text = decimal.negative ? "-" : "";
  if (integer.empty()) {
    text += '0';
  } else if (field.grouping &&
             integer.size() + integer.size() / 3 <= positions) {
    text += GroupByThrees(integer);
  } else {
    text += integer;
  }
  if (field.has_point) text += '.' + fraction;
  const size_t width = static_cast<size_t>(field.width);
  if (text.size() < width) {
    text.insert(0, width - text.size(), ' ');
  }
  return text;
}

}  // namespace

DecimalDigitsResult DecimalDigits(long double value) {
  DecimalDigitsResult result;
  result.digits = "0";
  if (!std::isfinite(value)) return result;
  const long double magnitude = fabsl(value);
  if (magnitude < LDBL_MIN) return result;  // zero or subnormal
  result.negative = std::signbit(value);

  // rintl rounds as nearbyintl does, in the same rounding mode; it may
  // raise the inexact flag, which nothing watches, and it does not save
  // and restore the whole floating-point environment, which made
  // nearbyintl a fifth of the cost of a number.
  const int e2 = ilogbl(magnitude);
  const int e10 =
      static_cast<int>(rintl(static_cast<long double>(e2) * kLog10Of2));
  if (e10 >= 0 && e10 <= 15 && truncl(magnitude) == magnitude) {
    result.digits = std::to_string(static_cast<uint64_t>(magnitude));
    return result;
  }

  long double scaled = ScaleByPowerOfTen(magnitude, 15 - e10);
  if (scaled > kPastAll16Digits) {
    scaled /= 10.0L;
    result.exponent = e10 - 14;
  } else if (scaled < kLowestOf16Digits) {
    scaled *= 10.0L;
    result.exponent = e10 - 16;
  } else {
    result.exponent = e10 - 15;
  }
  result.digits = std::to_string(static_cast<uint64_t>(rintl(scaled)));
  return result;
}

void Picture::SetPicture(std::string_view picture) {
  active_ = Text(picture.substr(0, kLongestPicture));
  position_ = 0;
}

Text Picture::FormatNumber(long double value) {
  Text result;
  CopyLiterals(active_, &position_, &result);
  if (position_ >= active_.size()) {  // no field in the whole picture
    position_ = 0;
    return result + OverflowForm(value);
  }
  const Field field = ReadField(active_, &position_);
  result += FieldText(value, field);
  CopyLiterals(active_, &position_, &result);
  if (position_ >= active_.size()) position_ = 0;
  return result;
}

}  // namespace airdist
