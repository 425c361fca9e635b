// Fuzzes the number conversion and the field operations of line entry.
//
// The whole input is first parsed as a number text. Then its first byte
// picks the field taken and the prompt, and the rest is typed, decoded as
// a pipe's bytes, at one prompt after another until the input ends; each
// line held must be the one the keys make.
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_input.h"
#include "console/console_output.h"
#include "console/key_decoder.h"
#include "numbers/parse_number.h"
#include "testing/console/recording_sink.h"
#include "testing/console/screen_model.h"
#include "testing/console/scripted_keys.h"

namespace airdist {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

bool IsTextCode(char c) { return c >= 32 && c <= 126; }

// The decimal number text as strtold reads it, and its effective exponent
// (written exponent minus digits after the point).
struct DecimalText {
  std::string c_text;
  int effective_exponent = 0;
};

DecimalText ToCText(std::string_view number) {
  DecimalText result;
  int fraction_digits = 0;
  bool after_point = false;
  for (size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      result.c_text += 'E';
      result.effective_exponent =
          std::atoi(std::string(number.substr(i + 1)).c_str());
      result.c_text += number.substr(i + 1);
      break;
    }
    if (c == '.') after_point = true;
    if (after_point && c >= '0' && c <= '9') ++fraction_digits;
    result.c_text += c;
  }
  result.effective_exponent -= fraction_digits;
  return result;
}

void CheckParseNumber(const char* chars, size_t count) {
  const ParsedNumber number = ParseNumber(chars, count);
  Check(number.end <= count, "end within the count");
  Check(std::isfinite(number.value), "finite value");
  if (number.notANumber) {
    Check(number.value == 0 && number.end == 0, "not a number gives 0");
    return;
  }
  Check(number.end >= 1, "a number has a character");

  // What follows the number is not looked at.
  const ParsedNumber prefix = ParseNumber(chars, number.end);
  Check(!prefix.notANumber && prefix.end == number.end &&
            prefix.value == number.value,
        "the number alone parses the same");

  if (chars[0] == '&') {
    Check(number.value == std::nearbyintl(number.value) &&
              number.value >= -32768 && number.value <= 32767,
          "a based number is a 16-bit integer");
    return;
  }
  // An exact mantissa and an exact power of ten, one rounding: the value is
  // the correctly rounded decimal, which glibc's strtold gives too.
  const DecimalText text = ToCText(std::string_view(chars, number.end));
  char* c_end = nullptr;
  const long double expected = std::strtold(text.c_text.c_str(), &c_end);
  Check(*c_end == '\0', "the number text is a C number text");
  if (std::abs(text.effective_exponent) <= 18) {
    Check(number.value == expected, "correctly rounded value");
  } else {
    // Larger powers come from exp2l of a rounded product: a few units in
    // the last place, far less than any wrong digit or power would make.
    Check(std::fabs(number.value - expected) <= std::fabs(expected) * 0x1p-50L,
          "value close to the decimal");
  }
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void CheckField(const Text& field) {
  Check(field.size() <= static_cast<size_t>(kInputLineCapacity),
        "text field of 255 at most");
  for (char c : field) Check(IsTextCode(c), "text field of codes 32 to 126");
}

// The first text field of a line, the plain way: blanks dropped, then a
// quoted text, or everything up to a comma.
std::string FirstTextField(std::string_view line) {
  const size_t start = line.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return "";
  std::string_view rest = line.substr(start);
  if (rest[0] == '"') {
    rest.remove_prefix(1);
    return std::string(rest.substr(0, rest.find('"')));
  }
  return std::string(rest.substr(0, rest.find(',')));
}

// The lines that line entry must hold for `typed`, decoded as a pipe's
// bytes, worked out the plain way: a character is kept while fewer than
// 255 are held, Backspace drops the last, Escape all, Enter ends the line;
// at the end of input a line with characters counts, an empty one does not.
std::vector<std::string> ExpectedLines(std::string_view typed) {
  KeyDecoder decoder(KeyDecoder::Mode::kPipe);
  decoder.Feed(typed);
  decoder.FeedEnd();
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    const Key key = *decoder.TakeKey();
    switch (key.kind) {
      case Key::Kind::kCharacter:
        if (line.size() < static_cast<size_t>(kInputLineCapacity)) {
          line += key.code;
        }
        break;
      case Key::Kind::kBackspace:
        if (!line.empty()) line.pop_back();
        break;
      case Key::Kind::kEscape:
        line.clear();
        break;
      case Key::Kind::kEnter:
        lines.push_back(line);
        line.clear();
        break;
      case Key::Kind::kIgnored:
      case Key::Kind::kResumed:  // shows the entry again, changes nothing
        break;
      case Key::Kind::kEndOfInput:
        if (!line.empty()) lines.push_back(line);
        return lines;
    }
  }
}

void TypeAtPrompts(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const uint8_t control = data[0];
  const bool number_first = control & 1;
  const bool with_question_mark = control & 2;
  // Prompts of 0 to 63 characters start the typing at every column.
  std::string prompt;
  for (int i = 0; i < control >> 2; ++i) {
    prompt += static_cast<char>('A' + i % 26);
  }
  const std::string shown_prompt = prompt + (with_question_mark ? "? " : "");

  const std::string_view typed(reinterpret_cast<const char*>(data) + 1,
                               size - 1);
  const std::vector<std::string> lines = ExpectedLines(typed);
  size_t lines_read = 0;
  RecordingSink sink;
  ConsoleOutput out(sink);
  ScriptedKeys keys(typed);
  ConsoleInput input(out, keys);
  ScreenModel screen;
  for (;;) {
    const size_t played = sink.bytes().size();
    const size_t prompt_row = screen.row();
    if (!input.PromptAndRead(prompt, with_question_mark)) {
      Check(lines_read == lines.size(), "the input ends after the last line");
      break;
    }
    Check(lines_read < lines.size(), "no line beyond those typed");
    screen.Play(std::string_view(sink.bytes()).substr(played));
    if (!screen.fault().empty()) Fail(screen.fault().c_str());
    Check(screen.column() == 0, "the line ends with a new line");

    const std::string& line = lines[lines_read++];
    Check(screen.TextFrom(prompt_row) == TrimRight(shown_prompt + line),
          "the screen shows the prompt and the line held");

    // The field the program takes, then one of the other kind from what
    // is left.
    if (number_first) {
      Check(std::isfinite(input.TakeNumberField()), "finite number field");
      CheckField(input.TakeTextField());
    } else {
      const Text field = input.TakeTextField();
      CheckField(field);
      Check(field == FirstTextField(line), "the first text field");
      Check(std::isfinite(input.TakeNumberField()), "finite number field");
    }
  }
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::fesetenv(FE_DFL_ENV);
  airdist::CheckParseNumber(reinterpret_cast<const char*>(data), size);
  airdist::TypeAtPrompts(data, size);
  return 0;
}
