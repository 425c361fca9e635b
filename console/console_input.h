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

class ConsoleInput {
 public:
  ConsoleInput(ConsoleOutput& out, KeySource& keys) : out_(out), keys_(keys) {}

  // Writes the prompt where the cursor stands, letting it wrap (and "? "
  // when `withQuestionMark`), runs the line entry, then ends the screen
  // line. The input line then holds what was typed, read from its start.
  //
  // Line entry: a character key is held and echoed while fewer than 255 are
  // held, else dropped unseen; Backspace (and Left) erases the last one held
  // from the screen and the line, Escape all of them, last first; Enter ends
  // the entry and prints nothing; other keys do nothing. The sink is flushed
  // before each wait for a key. At the end of input, characters held are
  // taken as if Enter had been pressed; with none held, returns false
  // (else true) and does not end the screen line: the program then stops
  // without printing anything more. A return, not an exception: the
  // dialogue's only end of a piped input spent a sixth of its
  // instructions unwinding. When the key source reports the
  // program resumed after a stop, the entry is shown again where the
  // cursor stands: a new line, the prompt (and "? ") and the characters
  // held, so the user sees where the answer stands.
  [[nodiscard]] bool PromptAndRead(std::string_view prompt,
                                   bool withQuestionMark);

  // The next text field: leading blanks skipped; a quoted text up to the
  // closing quote (or the end of the line), after which blanks and one comma
  // are consumed; else up to the first comma, which is consumed, or the end
  // of the line, trailing blanks kept. Empty when nothing is left.
  Text TakeTextField();

  // The value of the next number field (see ParseNumber), 0 when it holds
  // no number. The blanks after it and one comma are consumed; whatever
  // else follows it stays unread.
  long double TakeNumberField();

 private:
  void ShowPrompt(std::string_view prompt, bool withQuestionMark);
  bool LineEntry(std::string_view prompt, bool withQuestionMark);
  // The next key; before a wait, the characters not yet echoed (from
  // `echoed` on) go out first.
  Key NextKeyEchoing(size_t& echoed);
  void Echo(size_t& echoed);
  void EraseLastCharacter();
  void SkipBlanks();
  bool AtEnd() const { return position_ >= line_.size(); }

  ConsoleOutput& out_;
  KeySource& keys_;
  std::string line_;     // codes 32 to 126, at most 255 of them
  size_t position_ = 0;  // read position of the field operations
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_CONSOLE_INPUT_H_
