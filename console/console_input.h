// The keyboard half of the console: a prompt, one edited line of up to 255
// characters, and the text and number fields taken from it.
#ifndef AIRDIST_CONSOLE_CONSOLE_INPUT_H_
#define AIRDIST_CONSOLE_CONSOLE_INPUT_H_

#include <string>
#include <string_view>

#include "console/console_output.h"
#include "console/key_source.h"
#include "support/text.h"

namespace airdist {

constexpr int kInputLineCapacity = 255;

// Thrown by PromptAndRead when the input ends with no character held: the
// program then stops without printing anything more.
struct EndOfInput {};

class ConsoleInput {
 public:
  ConsoleInput(ConsoleOutput& out, KeySource& keys) : out_(out), keys_(keys) {}

  // Writes the prompt (and "? " when `withQuestionMark`), runs the line
  // entry, then ends the screen line. The input line then holds what was
  // typed, read from its start. At the end of input, characters held are
  // taken as if Enter had been pressed; with none held, throws EndOfInput.
  void PromptAndRead(std::string_view prompt, bool withQuestionMark);

  // The next text field: leading blanks skipped; a quoted text up to the
  // closing quote, else up to the first comma or the end of the line
  // (trailing blanks kept).
  Text TakeTextField();

  // The value of the next number field, 0 when it holds no number.
  long double TakeNumberField();

  // The characters of the last line, for tests.
  const std::string& line() const { return line_; }

 private:
  void LineEntry();
  void EraseLastCharacter();
  void SkipBlanks();

  ConsoleOutput& out_;
  KeySource& keys_;
  std::string line_;     // codes 32 to 126, at most 255 of them
  size_t position_ = 0;  // read position of the field operations
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_CONSOLE_INPUT_H_
