#include "support/text.h"

#include "support/run_time_error.h"

namespace airdist {

int FirstCode(std::string_view text, ErrorPosition where) {
  if (text.empty()) RaiseRunTimeError(kIllegalArgument, where);
  return static_cast<unsigned char>(text.front());
}

Text LeftPart(std::string_view text, int16_t n, ErrorPosition where) {
  if (n < 0) RaiseRunTimeError(kIllegalArgument, where);
  return Text(text.substr(0, static_cast<size_t>(n)));
}

int TextLength(std::string_view text) { return static_cast<int>(text.size()); }

bool TextEquals(std::string_view a, std::string_view b) { return a == b; }

Text UpperCase(std::string_view text) {
  Text result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

}  // namespace airdist
