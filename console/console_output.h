// The screen half of the console: one cursor on an 80-column screen that
// the layer tracks itself, with the layout rules of string and number items,
// zones and tabs. The screen is a character stream: a new line goes out as
// CR LF (also after a character in the last column, so the device's own
// wrapping is never relied on), and a step left goes out as BS within a
// line, or as cursor-up and cursor-to-column-80 from the first column.
#ifndef AIRDIST_CONSOLE_CONSOLE_OUTPUT_H_
#define AIRDIST_CONSOLE_CONSOLE_OUTPUT_H_

#include <cstdint>
#include <string_view>

#include "console/byte_sink.h"
#include "numbers/number_item.h"
#include "support/text.h"

namespace airdist {

constexpr int kLineWidth = 80;
constexpr int kZoneWidth = 14;
constexpr int kWindowLines = 24;
constexpr char kNewLineCode = 13;
constexpr char kCursorLeftCode = 29;

class ConsoleOutput {
 public:
  // The cursor is taken to stand in the first column of the top line: a
  // shell leaves it at the start of a line, and asking the terminal would
  // mix its answer with keys typed ahead.
  explicit ConsoleOutput(ByteSink& sink) : sink_(sink) {}

  // One character at the cursor; code 13 is the new-line step, code 29 the
  // cursor-left step. A character in the last column is followed at once by
  // the new-line step.
  void PutChar(char c);
  // Each character as by PutChar, whatever the room left on the line.
  void WriteText(std::string_view text);
  // Begins a new line first when the text would pass the right edge.
  void StringItem(std::string_view text);
  void NumberItem(long double value);
  // Blanks up to the next zone of 14 columns, or a new line from column 56.
  void ZoneStep();
  // Blanks up to column n counted from 1 (outside 1 to 256: column 1), with
  // a new line first when the cursor stands right of that column.
  void MoveToColumn(int16_t n);
  void EndOfLine();

  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }

 private:
  void NewLineStep();
  void CursorLeftStep();

  ByteSink& sink_;
  int column_ = 0;  // cells left of the cursor, 0 to 79
  int row_ = 0;     // line of the 24-line window, 0 to 23
};

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_CONSOLE_OUTPUT_H_
