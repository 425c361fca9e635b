#include "map/label_font.h"

#include <gtest/gtest.h>

namespace airdist {
namespace {

// DejaVu Sans's own advances (2048 units an em): A 1401, space 651, 0 1303,
// W 2025; an em per code point past U+00FF.
TEST(TextWidth, TheFontsAdvances) {
  struct Case {
    const char* text;
    double width;  // at 1000 pixels
  };
  for (const Case& c : {
           Case{"A", 684},
           Case{"A A", 684 + 318 + 684},
           Case{"0", 636},
           Case{"W", 989},
           Case{"\u00c3", 684},       // S\u00c3O PAULO's A tilde
           Case{"\u2013", 1000},      // three bytes: an em
           Case{"\U0001f600", 1000},  // four
           Case{"\xff", 1000},        // not UTF-8
           Case{"A\nA", 2 * 684},     // a control character: nothing
           Case{"", 0},
       }) {
    EXPECT_DOUBLE_EQ(TextWidth(c.text, 1000), c.width) << c.text;
  }
  EXPECT_DOUBLE_EQ(TextWidth("LONDON", 13),
                   (557 + 787 + 748 + 770 + 787 + 748) * 13 / 1000.0);
}

TEST(TextAscent, HigherForAnAccentedCapital) {
  EXPECT_GT(TextAscent("S\u00c3O PAULO", 13), TextAscent("SAO PAULO", 13));
  EXPECT_GT(TextAscent("LONDON", 13), 0.729 * 13);
  EXPECT_GT(TextDescent(13), 0.2 * 13);
}

}  // namespace
}  // namespace airdist
