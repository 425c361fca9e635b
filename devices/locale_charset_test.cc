#include "devices/locale_charset.h"

#include <gtest/gtest.h>

namespace airdist {
namespace {

TEST(LocaleCharsetTest, TheFirstNameSetDecides) {
  const struct {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    bool utf8;
  } kCases[] = {
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
      {"C.UTF-8", nullptr, nullptr, true},
      {"C.utf8", nullptr, nullptr, true},
      {nullptr, nullptr, "en_US.UTF-8", true},
      {nullptr, "de_DE.Utf-8@euro", "C", true},
      {nullptr, nullptr, "UTF-8", true},
      {"C", "C.UTF-8", "C.UTF-8", false},  // LC_ALL wins
      {"", "C.UTF-8", "C", true},          // an empty one is not set
      {nullptr, "POSIX", "en_US.UTF-8", false},
      {nullptr, nullptr, "en_US", false},
      {nullptr, nullptr, "en_US.ISO-8859-1", false},
      {nullptr, nullptr, "en_US.UTF-16", false},
      {nullptr, nullptr, "en_US.UTF-88", false},
      {nullptr, nullptr, "en_US.UTF_8", false},
      {nullptr, nullptr, "en_US.@UTF-8", false},
      {nullptr, nullptr, "UTF-8.C", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(NamesUtf8(c.lc_all, c.lc_ctype, c.lang), c.utf8)
        << (c.lc_all ? c.lc_all : "null") << " "
        << (c.lc_ctype ? c.lc_ctype : "null") << " "
        << (c.lang ? c.lang : "null");
  }
}

}  // namespace
}  // namespace airdist
