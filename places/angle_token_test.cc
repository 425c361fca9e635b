#include "places/angle_token.h"

#include <gtest/gtest.h>

#include <string>

namespace airdist {
namespace {

using K = AngleTokenKind;

TEST(AngleTokenTest, TakesEachTokenOfItsTable) {
  const struct {
    const char* text;
    K kind;
    const char* token;
  } kCases[] = {
      {"51.5N", K::kNumber, "51.5"},
      {"1e-05,", K::kNumber, "1e-05"},
      {"1.5E+01", K::kNumber, "1.5E+01"},
      {"5e", K::kNumber, "5"},
      {"5E-", K::kNumber, "5"},
      {".5d", K::kNumber, ".5"},
      {"5.d", K::kNumber, "5."},
      {".d", K::kPoint, "."},
      {"+5", K::kSign, "+"},
      {"-5", K::kSign, "-"},
      {"N5", K::kLetter, "N"},
      {"s", K::kLetter, "s"},
      {"E5", K::kLetter, "E"},
      {"w", K::kLetter, "w"},
      {"e1", K::kLetter, "e"},
      {"d", K::kDegree, "d"},
      {"D", K::kDegree, "D"},
      {"\xC2\xB0", K::kDegree, "\xC2\xB0"},
      {"\xC2\xBA", K::kDegree, "\xC2\xBA"},
      {"'", K::kMinute, "'"},
      {"\xE2\x80\xB2", K::kMinute, "\xE2\x80\xB2"},
      {"\xE2\x80\x99", K::kMinute, "\xE2\x80\x99"},
      {"\xC2\xB4", K::kMinute, "\xC2\xB4"},
      {"\"", K::kSecond, "\""},
      {"\xE2\x80\xB3", K::kSecond, "\xE2\x80\xB3"},
      {"\xE2\x80\x9D", K::kSecond, "\xE2\x80\x9D"},
      {":", K::kColon, ":"},
      {" 5", K::kBlank, " "},
      {"\t", K::kBlank, "\t"},
      // Strays: one UTF-8 character, or one byte that begins none.
      {"x", K::kStray, "x"},
      {"*", K::kStray, "*"},
      {"`", K::kStray, "`"},
      {"\xC2\xA0-0.1", K::kStray, "\xC2\xA0"},
      {"\xE2\x88\x92", K::kStray, "\xE2\x88\x92"},  // minus sign
      {"\xF0\x9F\x8C\x8D", K::kStray, "\xF0\x9F\x8C\x8D"},
      {"\xC2", K::kStray, "\xC2"},
      {"\xE2\x80", K::kStray, "\xE2"},
      {"\xC0\x80", K::kStray, "\xC0"},      // overlong
      {"\xED\xA0\x80", K::kStray, "\xED"},  // a surrogate
      {"\xFF", K::kStray, "\xFF"},
      {"\x80", K::kStray, "\x80"},
  };
  for (const auto& c : kCases) {
    const std::string text = c.text;
    SCOPED_TRACE(text);
    const AngleToken token = NextAngleToken(text);
    EXPECT_EQ(token.kind, c.kind);
    EXPECT_EQ(token.text, c.token);
  }
  const AngleToken nul = NextAngleToken(std::string_view("\0", 1));
  EXPECT_EQ(nul.kind, K::kStray);
  EXPECT_EQ(nul.text.size(), 1u);
}

TEST(AngleTokenTest, NamesAStray) {
  EXPECT_EQ(StrayForMessage("x"), "'x'");
  EXPECT_EQ(StrayForMessage("\x1B"), "'\\x1B'");
  EXPECT_EQ(StrayForMessage("\xFF"), "'\\xFF'");
  EXPECT_EQ(StrayForMessage("\xC2\xA0"), "U+00A0");
  EXPECT_EQ(StrayForMessage("\xE2\x80\x89"), "U+2009");
  EXPECT_EQ(StrayForMessage("\xF0\x9F\x8C\x8D"), "U+1F30D");
}

}  // namespace
}  // namespace airdist
