#include "console/console_output.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace airdist {
namespace {

// ECMA-48: cursor up one line, then to column 80 of that line.
constexpr std::string_view kUpToLastColumn = "\x1b[A\x1b[80G";

// `count` blanks, 0 to kLineWidth of them.
std::string_view Blanks(int count) {
  static constexpr char kBlanks[kLineWidth + 1] =
      "                                        "
      "                                        ";
  return std::string_view(kBlanks, static_cast<size_t>(count));
}

// The length of the run of plain characters at the start of `text`, at
// most `limit`: up to the first step code. Eight bytes at a time first: a
// word holds a step code when the word xor'd with that code has a zero
// byte, which (w - 0x01..01) & ~w & 0x80..80 tells exactly.
size_t PlainRun(const char* text, size_t limit) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kHighs = 0x8080808080808080u;
  constexpr uint64_t kNewLines = kOnes * static_cast<uint8_t>(kNewLineCode);
  constexpr uint64_t kCursorLefts =
      kOnes * static_cast<uint8_t>(kCursorLeftCode);
  size_t run = 0;
  for (; limit - run >= 8; run += 8) {
    uint64_t word;
    std::memcpy(&word, text + run, 8);
    const uint64_t a = word ^ kNewLines;
    const uint64_t b = word ^ kCursorLefts;
    if ((((a - kOnes) & ~a) | ((b - kOnes) & ~b)) & kHighs) break;
  }
  while (run < limit && text[run] != kNewLineCode &&
         text[run] != kCursorLeftCode) {
    ++run;
  }
  return run;
}

}  // namespace

void ConsoleOutput::NewLineStep() {
  sink_.Put("\r\n");
  column_ = 0;
  // Past the bottom line the device scrolls, as the window would.
  if (row_ < kWindowLines - 1) ++row_;
}

void ConsoleOutput::CursorLeftStep() {
  if (column_ > 0) {
    sink_.Put("\b");
    --column_;
  } else if (row_ > 0) {
    sink_.Put(kUpToLastColumn);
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
  sink_.Put(std::string_view(&c, 1));
  if (++column_ == kLineWidth) NewLineStep();
}

void ConsoleOutput::WriteText(std::string_view text) {
  // Runs of plain characters go to the sink whole, each cut where the line
  // ends; the two step codes go one by one.
  while (!text.empty()) {
    const size_t room = static_cast<size_t>(kLineWidth - column_);
    const size_t run = PlainRun(text.data(), std::min(text.size(), room));
    if (run == 0) {
      PutChar(text.front());
      text.remove_prefix(1);
      continue;
    }
    sink_.Put(text.substr(0, run));
    text.remove_prefix(run);
    column_ += static_cast<int>(run);
    if (column_ == kLineWidth) NewLineStep();
  }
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
  WriteText(Blanks(next_zone - column_));
}

void ConsoleOutput::MoveToColumn(int16_t n) {
  int target = n - 1;
  if (target < 0 || target > 255) target = 0;
  target %= kLineWidth;
  if (target < column_) NewLineStep();
  WriteText(Blanks(target - column_));
}

void ConsoleOutput::EndOfLine() { NewLineStep(); }

}  // namespace airdist
