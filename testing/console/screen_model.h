// The screen that a terminal shows for the console's bytes, and the first
// byte that breaks what the console promises the terminal: only printable
// characters, CR LF, BS within a line, and the step up to the last column
// of the line above (ESC [ A ESC [ 8 0 G) from the first column; never a
// character past the last column, since the console ends its lines itself.
// A pseudo-terminal's CR CR LF (its output processing adds a CR) is a new
// line as well.
//
// The rows start at the line the cursor stood on when the program started
// and grow downwards without scrolling. The model goes on playing after a
// fault, as a terminal would.
#ifndef AIRDIST_TESTING_CONSOLE_SCREEN_MODEL_H_
#define AIRDIST_TESTING_CONSOLE_SCREEN_MODEL_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace airdist {

class ScreenModel {
 public:
  static constexpr size_t kWidth = 80;
  static constexpr size_t kNoRow = static_cast<size_t>(-1);

  // Plays `bytes` after those played before; a sequence may be split
  // across calls.
  void Play(std::string_view bytes);

  // Row `row` as it stands, trailing blanks dropped; empty below the
  // rows written.
  std::string Row(size_t row) const;
  size_t RowCount() const { return rows_.size(); }
  // The first row that begins with `text`, or kNoRow.
  size_t FindRow(std::string_view text) const;
  // Rows `first` to just above the cursor's, each 80 columns wide, as one
  // text with its trailing blanks dropped.
  std::string TextFrom(size_t first) const;

  size_t row() const { return row_; }
  size_t column() const { return column_; }  // 80: after the last column

  // What the first fault was, empty when there was none, and the number of
  // bytes played before it.
  const std::string& fault() const { return fault_; }
  size_t fault_offset() const { return fault_offset_; }

 private:
  void PlayByte(char c);
  void Fault(const char* what);
  void Put(char c);

  std::vector<std::string> rows_ = std::vector<std::string>(1);
  size_t row_ = 0;
  size_t column_ = 0;
  std::string pending_;  // an escape sequence begun
  bool after_cr_ = false;
  size_t played_ = 0;
  std::string fault_;
  size_t fault_offset_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_CONSOLE_SCREEN_MODEL_H_
