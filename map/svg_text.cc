#include "map/svg_text.h"

#include <charconv>
#include <cstddef>
#include <string>

namespace airdist {

void AppendNumber(Text& out, double value, int places) {
  char buffer[400];
  const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                        std::chars_format::fixed, places)
                              .ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const bool zero = text.find_first_of("123456789") == std::string_view::npos;
  out.append(text.substr(zero && text.front() == '-' ? 1 : 0));
}

void AppendNumber(Text& out, long value) { out += std::to_string(value); }

Text XmlEscaped(std::string_view text) {
  Text out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace airdist
