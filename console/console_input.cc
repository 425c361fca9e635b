#include "console/console_input.h"

#include <new>
#include <optional>
#include <string>

#include "numbers/parse_number.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

bool ConsoleInput::PromptAndRead(std::string_view prompt,
                                 bool withQuestionMark) {
  ShowPrompt(prompt, withQuestionMark);
  if (!LineEntry(prompt, withQuestionMark)) return false;
  out_.PutChar(kNewLineCode);
  position_ = 0;
  return true;
}

void ConsoleInput::ShowPrompt(std::string_view prompt, bool withQuestionMark) {
  out_.WriteText(prompt);
  if (withQuestionMark) out_.WriteText("? ");
}

// Writes the characters taken since the last echo, whole (as PutChar
// would write them one by one).
void ConsoleInput::Echo(size_t& echoed) {
  if (echoed < line_.size()) {
    out_.WriteText(std::string_view(line_).substr(echoed));
  }
  echoed = line_.size();
}

// The next key. The characters held for echo go out first when the key
// is not at hand, so that the screen shows them before any wait.
Key ConsoleInput::NextKeyEchoing(size_t& echoed) {
  if (std::optional<Key> key = keys_.KeyAtHand()) return *key;
  Echo(echoed);
  return keys_.NextKey();
}

// False when the input ended with nothing held.
bool ConsoleInput::LineEntry(std::string_view prompt, bool withQuestionMark) {
  line_.clear();
  position_ = 0;
  // The echo of the characters taken since the last other key, the end of
  // the line from `echoed` on, written whole before any other output and
  // before a wait. The key source flushes the sink before it blocks:
  // flushing here would cost a write per key when keys are already
  // waiting.
  size_t echoed = 0;
  for (;;) {
    // A run of characters at hand, taken at once, as many as fit.
    if (line_.size() < static_cast<size_t>(kInputLineCapacity)) {
      char run[kInputLineCapacity];
      line_.append(
          run, keys_.CharactersAtHand(run, kInputLineCapacity - line_.size()));
    }
    const Key key = NextKeyEchoing(echoed);
    if (key.kind == Key::Kind::kCharacter) {
      // Anything outside 32 to 126 would break the line's contract.
      if (key.code < 32 || key.code > 126) continue;
      if (line_.size() >= static_cast<size_t>(kInputLineCapacity)) continue;
      line_.push_back(key.code);
      continue;
    }
    if (key.kind == Key::Kind::kIgnored) continue;
    Echo(echoed);
    switch (key.kind) {
      case Key::Kind::kCharacter:
        break;
      case Key::Kind::kBackspace:
        if (!line_.empty()) EraseLastCharacter();
        break;
      case Key::Kind::kEscape:
        while (!line_.empty()) EraseLastCharacter();
        break;
      case Key::Kind::kEnter:
        return true;
      case Key::Kind::kIgnored:
        break;
      case Key::Kind::kEndOfInput:
        // A last line without its Enter still counts; the source keeps
        // answering kEndOfInput, so the next prompt ends the run.
        return !line_.empty();
      case Key::Kind::kResumed:
        // The screen shows the shell's lines now: where the entry stands
        // again, on a line of its own, as a line editor does.
        out_.PutChar(kNewLineCode);
        ShowPrompt(prompt, withQuestionMark);
        out_.WriteText(line_);
        break;
    }
    echoed = line_.size();  // all of it on the screen, as it now stands
  }
}

void ConsoleInput::EraseLastCharacter() {
  line_.pop_back();
  // The blank may land in the last column and wrap; ConsoleOutput then
  // steps back across the line break on the second cursor-left.
  out_.PutChar(kCursorLeftCode);
  out_.PutChar(' ');
  out_.PutChar(kCursorLeftCode);
}

void ConsoleInput::SkipBlanks() {
  while (!AtEnd() && IsBlank(line_[position_])) ++position_;
}

Text ConsoleInput::TakeTextField() {
  SkipBlanks();
  if (AtEnd()) return Text();
  try {
    if (line_[position_] == '"') {
      const size_t start = position_ + 1;
      const size_t close = line_.find('"', start);
      if (close == std::string::npos) {
        position_ = line_.size();
        return line_.substr(start);
      }
      Text field = line_.substr(start, close - start);
      position_ = close + 1;
      SkipBlanks();
      if (!AtEnd() && line_[position_] == ',') ++position_;
      return field;
    }
    const size_t comma = line_.find(',', position_);
    const size_t stop = comma == std::string::npos ? line_.size() : comma;
    Text field = line_.substr(position_, stop - position_);
    position_ = comma == std::string::npos ? stop : comma + 1;
    return field;
  } catch (const std::bad_alloc&) {
    RaiseRunTimeError(kOutOfTextSpace, ErrorPosition::kTextField);
  }
}

long double ConsoleInput::TakeNumberField() {
  SkipBlanks();
  const ParsedNumber number =
      ParseNumber(line_.data() + position_, line_.size() - position_);
  position_ += number.end;
  SkipBlanks();
  if (!AtEnd() && line_[position_] == ',') {
    ++position_;
    SkipBlanks();
  }
  return number.value;
}

}  // namespace airdist
