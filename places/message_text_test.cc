#include "places/message_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace airdist {
namespace {

struct Case {
  std::string text;
  std::string ascii;  // as shown under kAscii
  std::string utf8;   // as shown under kUtf8
};

TEST(MessageTextTest, EscapesWhatTheCharsetCannotShow) {
  const Case kCases[] = {
      {"LONDON 1", "LONDON 1", "LONDON 1"},
      {"z\xC3\xBCrich", "z\\xC3\\xBCrich", "z\xC3\xBCrich"},
      {"51\xC2\xB0N", "51\\xC2\\xB0N", "51\xC2\xB0N"},
      {"\xE6\x9D\xB1\xE4\xBA\xAC", "\\xE6\\x9D\\xB1\\xE4\\xBA\\xAC",
       "\xE6\x9D\xB1\xE4\xBA\xAC"},
      {"\xF0\x9F\x98\x80", "\\xF0\\x9F\\x98\\x80", "\xF0\x9F\x98\x80"},
      // Controls, C0, DEL and C1, stay escaped.
      {"\x1B[2J\x7F", "\\x1B[2J\\x7F", "\\x1B[2J\\x7F"},
      {"a\nb\t", "a\\x0Ab\\x09", "a\\x0Ab\\x09"},
      {"\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J", "\\xC2\\x9B2J"},
      // Ill-formed: a lone continuation, a lead cut short, an overlong
      // form, a surrogate, beyond U+10FFFF, bytes never used.
      {"\x80", "\\x80", "\\x80"},
      {"\xC3", "\\xC3", "\\xC3"},
      {"\xC3x", "\\xC3x", "\\xC3x"},
      {"\xE2\x82", "\\xE2\\x82", "\\xE2\\x82"},
      {"\xC0\xAF", "\\xC0\\xAF", "\\xC0\\xAF"},
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF", "\\xE0\\x80\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xFE\xFF", "\\xFE\\xFF", "\\xFE\\xFF"},
      // Invisible characters that reorder or hide text.
      {"a\xE2\x80\xAE"
       "b",
       "a\\xE2\\x80\\xAEb", "a\\xE2\\x80\\xAEb"},
      {"\xEF\xBB\xBFLONDON", "\\xEF\\xBB\\xBFLONDON", "\\xEF\\xBB\\xBFLONDON"},
      {"a\xE2\x80\x8B"
       "b",
       "a\\xE2\\x80\\x8Bb", "a\\xE2\\x80\\x8Bb"},
      {"\xE2\x80\xA8", "\\xE2\\x80\\xA8", "\\xE2\\x80\\xA8"},
      {"\xEF\xBF\xBF", "\\xEF\\xBF\\xBF", "\\xEF\\xBF\\xBF"},
      {"\xF3\xA0\x80\x81", "\\xF3\\xA0\\x80\\x81", "\\xF3\\xA0\\x80\\x81"},
      // Blanks other than the ASCII blank, which would read as one.
      {"51.5\xC2\xA0-0.1", "51.5\\xC2\\xA0-0.1", "51.5\\xC2\\xA0-0.1"},
      {"a\xE2\x80\xAF\xE3\x80\x80", "a\\xE2\\x80\\xAF\\xE3\\x80\\x80",
       "a\\xE2\\x80\\xAF\\xE3\\x80\\x80"},
      // Printable neighbours of those stay themselves.
      {"\xC2\xA1\xC2\xAE", "\\xC2\\xA1\\xC2\\xAE", "\xC2\xA1\xC2\xAE"},
      {"\xE2\x80\x90\xEF\xBF\xBD", "\\xE2\\x80\\x90\\xEF\\xBF\\xBD",
       "\xE2\x80\x90\xEF\xBF\xBD"},
      // A well-formed character after an ill-formed byte is still shown.
      {"\xC3\xC3\xBC", "\\xC3\\xC3\\xBC", "\\xC3\xC3\xBC"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(EscapedForMessage(c.text), c.ascii);
    EXPECT_EQ(QuotedForMessage(c.text), "'" + c.ascii + "'");
    {
      const MessageCharsetScope utf8(MessageCharset::kUtf8);
      EXPECT_EQ(EscapedForMessage(c.text), c.utf8);
      EXPECT_EQ(QuotedForMessage(c.text), "'" + c.utf8 + "'");
    }
    EXPECT_EQ(EscapedForMessage(c.text), c.ascii);  // the scope has ended
  }
}

std::string Repeated(const std::string& text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A quote is cut after kLongestQuote characters, never inside one.
TEST(MessageTextTest, CutsAQuoteAfterItsLongestInCharacters) {
  ASSERT_EQ(kLongestQuote, 60u);
  const std::string u = "\xC3\xBC";
  EXPECT_EQ(QuotedForMessage(std::string(60, 'x')),
            "'" + std::string(60, 'x') + "'");
  EXPECT_EQ(QuotedForMessage(std::string(61, 'x')),
            "'" + std::string(60, 'x') + "...'");
  EXPECT_EQ(QuotedForMessage(Repeated(u, 40)),
            "'" + Repeated("\\xC3\\xBC", 30) + "...'");
  const MessageCharsetScope utf8(MessageCharset::kUtf8);
  EXPECT_EQ(QuotedForMessage(Repeated(u, 60)), "'" + Repeated(u, 60) + "'");
  EXPECT_EQ(QuotedForMessage(Repeated(u, 61)), "'" + Repeated(u, 60) + "...'");
  EXPECT_EQ(QuotedForMessage(std::string(59, 'x') + u + "y"),
            "'" + std::string(59, 'x') + u + "...'");
  EXPECT_EQ(QuotedForMessage(std::string(4000, '\x01')),
            "'" + Repeated("\\x01", 60) + "...'");
}

// Whatever the bytes, a message under kUtf8 is well-formed UTF-8 (as the
// json library checks it) without a control, and its escapes undone give
// the bytes back.
TEST(MessageTextTest, AnyBytesGiveWellFormedPrintableText) {
  std::mt19937 random(20240611);
  const std::string kPieces[] = {"\xC3\xBC", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                 "\xC2\x9B", "\xE2\x80\xAE", "\xED\xA0\x80",
                                 "a",        "\x80",         "\xC3"};
  const MessageCharsetScope utf8(MessageCharset::kUtf8);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) {
      if (random() % 2 == 0) {
        text += kPieces[random() % std::size(kPieces)];
      } else {
        const char byte = static_cast<char>(random() % 256);
        if (byte != '\\') text += byte;
      }
    }
    SCOPED_TRACE(testing::PrintToString(text));
    const std::string shown = EscapedForMessage(text);
    EXPECT_NO_THROW((void)nlohmann::json(shown).dump());
    std::string undone;
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto byte = static_cast<unsigned char>(shown[i]);
      EXPECT_TRUE(byte >= 32 && byte != 127) << static_cast<int>(byte);
      if (shown[i] == '\\') {
        ASSERT_LE(i + 4, shown.size());
        undone += static_cast<char>(
            std::strtol(shown.substr(i + 2, 2).c_str(), nullptr, 16));
        i += 3;
      } else {
        undone += shown[i];
      }
    }
    EXPECT_EQ(undone, text);
    EXPECT_EQ(shown.find("\xC2\x9B"), std::string::npos);
    EXPECT_EQ(shown.find("\xE2\x80\xAE"), std::string::npos);
  }
}

}  // namespace
}  // namespace airdist
