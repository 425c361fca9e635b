#include "console/console_output.h"

#include <cmath>
#include <cstdio>

namespace airdist {
namespace {

constexpr long double kLargestExactWhole = 4503599627370495.0L;  // 2^52 - 1

// ECMA-48: cursor up one line, then to column 80 of that line.
constexpr std::string_view kUpToLastColumn = "\x1b[A\x1b[80G";

}  // namespace

Text NumberText(long double value) {
  if (value == 0) return " 0 ";
  Text text = std::signbit(value) ? "-" : " ";
  const long double magnitude = std::fabs(value);
  char digits[64];
  if (magnitude <= kLargestExactWhole && magnitude == std::floor(magnitude)) {
    std::snprintf(digits, sizeof digits, "%.0Lf", magnitude);
  } else {
    std::snprintf(digits, sizeof digits, "%.16Lg", magnitude);
  }
  text += digits;
  text += ' ';
  return text;
}

void ConsoleOutput::NewLineStep() {
  sink_.Write("\r\n");
  column_ = 0;
  // Past the bottom line the device scrolls, as the window would.
  if (row_ < kWindowLines - 1) ++row_;
}

void ConsoleOutput::CursorLeftStep() {
  if (column_ > 0) {
    sink_.Write("\b");
    --column_;
  } else if (row_ > 0) {
    sink_.Write(kUpToLastColumn);
    --row_;
    column_ = kLineWidth - 1;
  }
}

void ConsoleOutput::PutChar(char c) {
  if (c == kNewLineCode) {
    NewLineStep();
    return;
  }
  if (c == kCursorLeftCode) {
    CursorLeftStep();
    return;
  }
  sink_.Write(std::string_view(&c, 1));
  if (++column_ == kLineWidth) NewLineStep();
}

void ConsoleOutput::WriteText(std::string_view text) {
  for (char c : text) PutChar(c);
}

void ConsoleOutput::StringItem(std::string_view text) {
  if (column_ + static_cast<int>(text.size()) > kLineWidth) NewLineStep();
  WriteText(text);
}

void ConsoleOutput::NumberItem(long double value) {
  StringItem(NumberText(value));
}

void ConsoleOutput::ZoneStep() {
  const int next_zone = column_ + kZoneWidth - column_ % kZoneWidth;
  if (next_zone + kZoneWidth >= kLineWidth) {
    NewLineStep();
    return;
  }
  WriteText(std::string(static_cast<size_t>(next_zone - column_), ' '));
}

void ConsoleOutput::MoveToColumn(int16_t n) {
  int target = n - 1;
  if (target < 0 || target > 255) target = 0;
  target %= kLineWidth;
  if (target < column_) NewLineStep();
  WriteText(std::string(static_cast<size_t>(target - column_), ' '));
}

void ConsoleOutput::EndOfLine() { NewLineStep(); }

}  // namespace airdist
