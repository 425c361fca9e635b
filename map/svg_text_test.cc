#include "map/svg_text.h"

#include <gtest/gtest.h>

namespace airdist {
namespace {

TEST(AppendNumberTest, FixedPlacesWithNoSignOnWhatPrintsAsZero) {
  struct Case {
    double value;
    int places;
    const char* text;
  };
  for (const Case& c : {
           Case{-0.1278, 4, "-0.1278"},
           Case{-0.00001, 4, "0.0000"},
           Case{-0.0, 4, "0.0000"},
           Case{-0.00006, 4, "-0.0001"},
           Case{-0.4, 0, "0"},
           Case{179.99996, 4, "180.0000"},
           Case{572, 0, "572"},
       }) {
    Text out = "x=";
    AppendNumber(out, c.value, c.places);
    EXPECT_EQ(out, Text("x=") + c.text) << c.value << " at " << c.places;
  }
}

TEST(AppendNumberTest, WholeNumbers) {
  Text out;
  AppendNumber(out, -12L);
  out += ' ';
  AppendNumber(out, 1000L);
  EXPECT_EQ(out, "-12 1000");
}

TEST(XmlEscapedTest, EscapesWhatEndsAnAttributeOrStartsMarkup) {
  EXPECT_EQ(XmlEscaped(R"(A&B <"C"> 'd' S)"
                       "\u00c3O PAULO"),
            "A&amp;B &lt;&quot;C&quot;&gt; 'd' S\u00c3O PAULO");
  EXPECT_EQ(XmlEscaped(""), "");
}

}  // namespace
}  // namespace airdist
