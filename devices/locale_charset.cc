#include "devices/locale_charset.h"

#include <cstdlib>
#include <string_view>

namespace airdist {
namespace {

// "UTF-8", "utf8", "Utf-8": letters in any case, the hyphen optional.
bool IsUtf8(std::string_view codeset) {
  std::string_view rest = codeset;
  for (const char c : std::string_view("utf")) {
    if (rest.empty() || (rest.front() | 0x20) != c) return false;
    rest.remove_prefix(1);
  }
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  return rest == "8";
}

}  // namespace

bool NamesUtf8(const char* lc_all, const char* lc_ctype, const char* lang) {
  for (const char* name : {lc_all, lc_ctype, lang}) {
    if (name == nullptr || *name == '\0') continue;
    // language[_territory][.codeset][@modifier]
    std::string_view text = name;
    text = text.substr(0, text.find('@'));
    const size_t dot = text.find('.');
    return IsUtf8(dot == std::string_view::npos ? text : text.substr(dot + 1));
  }
  return false;
}

bool LocaleIsUtf8() {
  return NamesUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"),
                   std::getenv("LANG"));
}

}  // namespace airdist
