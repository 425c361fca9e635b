#include "testing/console/screen_model.h"

namespace airdist {
namespace {

constexpr std::string_view kUpToLastColumn = "\x1b[A\x1b[80G";
constexpr std::string_view kUp = "\x1b[A";

}  // namespace

void ScreenModel::Play(std::string_view bytes) {
  for (char c : bytes) {
    PlayByte(c);
    ++played_;
  }
}

void ScreenModel::Fault(const char* what) {
  if (!fault_.empty()) return;
  fault_ = what;
  fault_offset_ = played_;
}

void ScreenModel::PlayByte(char c) {
  if (!pending_.empty()) {
    pending_ += c;
    if (pending_ == kUpToLastColumn) {
      pending_.clear();
      if (column_ != 0) Fault("cursor up after the first column");
      if (row_ == 0) Fault("cursor up from the first line");
      if (row_ > 0) --row_;
      column_ = kWidth - 1;
      return;
    }
    if (kUpToLastColumn.substr(0, pending_.size()) == pending_) return;
    Fault(pending_.size() > kUp.size() && pending_.substr(0, 3) == kUp
              ? "cursor up without the move to column 80"
              : "a byte the screen does not take");
    pending_.clear();
    return;
  }
  if (after_cr_ && c != '\n' && c != '\r') Fault("CR without LF");
  switch (c) {
    case '\r':
      after_cr_ = true;
      column_ = 0;
      return;
    case '\n':
      if (!after_cr_) Fault("LF without CR");
      after_cr_ = false;
      if (++row_ == rows_.size()) rows_.emplace_back();
      return;
    case '\b':
      if (column_ == 0) Fault("BS in the first column");
      if (column_ == kWidth) Fault("BS after the last column");
      if (column_ > 0) --column_;
      return;
    case '\x1b':
      pending_ = c;
      return;
    default:
      after_cr_ = false;
      if (c < 32 || c > 126) {
        Fault("a byte the screen does not take");
        return;
      }
      Put(c);
  }
}

void ScreenModel::Put(char c) {
  if (column_ == kWidth) {
    Fault("a character past column 80");
    column_ = kWidth - 1;
  }
  std::string& line = rows_[row_];
  if (line.size() <= column_) line.resize(column_ + 1, ' ');
  line[column_++] = c;
}

std::string ScreenModel::Row(size_t row) const {
  if (row >= rows_.size()) return "";
  std::string line = rows_[row];
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

size_t ScreenModel::FindRow(std::string_view text) const {
  for (size_t row = 0; row < rows_.size(); ++row) {
    if (std::string_view(rows_[row]).substr(0, text.size()) == text) {
      return row;
    }
  }
  return kNoRow;
}

std::string ScreenModel::TextFrom(size_t first) const {
  std::string text;
  for (size_t row = first; row < row_ && row < rows_.size(); ++row) {
    std::string line = rows_[row];
    line.resize(kWidth, ' ');
    text += line;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace airdist
