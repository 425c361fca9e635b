#include "formats/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

char* Put(std::string_view text, char* out) {
  return std::copy(text.begin(), text.end(), out);
}

// Whether `text` is written between quotes as it is: printable ASCII but
// the quote and the backslash. Most texts are, and skip nlohmann's escaper
// and the copy it needs.
bool PlainString(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') return false;
  }
  return true;
}

void AppendString(std::string_view text, Text& out) {
  if (PlainString(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(const Json& value, Text& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ',';
        first = false;
        AppendString(it.key(), out);
        out += ':';
        Append(it.value(), out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& element : value) {
        if (!first) out += ',';
        first = false;
        Append(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::string:
      AppendString(value.get_ref<const Json::string_t&>(), out);
      return;
    case Json::value_t::number_float: {
      char text[kLongestJsonDouble];
      out.append(text, WriteJsonDouble(value.get<double>(), text));
      return;
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::boolean:
    case Json::value_t::null:
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  // Nothing of these has a choice of text.
  out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

char* WriteJsonDouble(double value, char* out) {
  if (!std::isfinite(value)) return Put("null", out);
  if (value == 0) return Put("0.0", out);
  // The shortest digits, d.ddde±x, to lay out as repr does.
  char scientific[kLongestJsonDouble];
  const char* const end =
      std::to_chars(scientific, scientific + sizeof scientific, value,
                    std::chars_format::scientific)
          .ptr;
  const char* p = scientific;
  if (*p == '-') *out++ = *p++;
  const char* const e = std::find(p, end, 'e');
  char digits[20];
  size_t k = 0;
  for (const char* q = p; q < e; ++q) {
    if (*q != '.') digits[k++] = *q;
  }
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  const std::string_view all(digits, k);
  // The point after the first n digits.
  const int n = exponent + 1;
  if (n > -4 && n <= 16) {
    if (n >= static_cast<int>(k)) {
      out = Put(all, out);
      out = std::fill_n(out, n - static_cast<int>(k), '0');
      return Put(".0", out);
    }
    if (n > 0) {
      out = Put(all.substr(0, static_cast<size_t>(n)), out);
      *out++ = '.';
      return Put(all.substr(static_cast<size_t>(n)), out);
    }
    out = Put("0.", out);
    out = std::fill_n(out, -n, '0');
    return Put(all, out);
  }
  *out++ = digits[0];
  if (k > 1) {
    *out++ = '.';
    out = Put(all.substr(1), out);
  }
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) *out++ = '0';
  return std::to_chars(out, out + 4, magnitude).ptr;
}

Text JsonText(const Json& value) {
  Text text;
  Append(value, text);
  return text;
}

}  // namespace airdist
