#include "numbers/shortest_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace airdist {
namespace {

TEST(ShortestDegreesTest, ReadsBackAsTheStoredSingle) {
  EXPECT_EQ(ShortestDegrees(47.3833f), "47.3833");
  EXPECT_EQ(ShortestDegrees(-0.14f), "-0.14");
  EXPECT_EQ(ShortestDegrees(165.417f), "165.417");
  EXPECT_EQ(ShortestDegrees(-153.0f), "-153");
  EXPECT_EQ(ShortestDegrees(0.0f), "0");
  EXPECT_EQ(ShortestDegrees(-0.0f), "0");
}

// The longest singles fit the room the writer is given, and what it
// writes is the text's.
TEST(ShortestDegreesTest, WritesTheTextInItsRoom) {
  for (const float degrees :
       {-std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::min(), -0.0f, 51.4775f, -179.99998f}) {
    char text[kShortestDegreesRoom];
    char* end = WriteShortestDegrees(degrees, text);
    ASSERT_LE(end - text, kShortestDegreesRoom);
    const std::string written(text, end);
    EXPECT_EQ(written, ShortestDegrees(degrees));
    if (degrees != 0) {
      EXPECT_EQ(std::strtof(written.c_str(), nullptr), degrees) << written;
    }
  }
}

TEST(ShortestDecimalTest, HoldsEveryDouble) {
  EXPECT_EQ(ShortestDecimal(69.113), "69.113");
  EXPECT_EQ(ShortestDecimal(60.0576), "60.0576");
  EXPECT_EQ(ShortestDecimal(1), "1");
  EXPECT_EQ(ShortestDecimal(-5e-324), "-0." + std::string(323, '0') + "5");
  // The largest doubles print every integer digit.
  for (const double value : {1e300, -1.7976931348623157e308}) {
    const Text text = ShortestDecimal(value);
    EXPECT_EQ(text.size(), value < 0 ? 310u : 301u) << value;
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << value;
  }
}

TEST(ShortestDegreesTest, HoldsEverySingle) {
  EXPECT_EQ(ShortestDegrees(1e-45f), "0." + std::string(44, '0') + "1");
  const Text text = ShortestDegrees(-1e38f);
  EXPECT_EQ(text.size(), 39u);
  EXPECT_EQ(std::strtof(text.c_str(), nullptr), -1e38f);
}

}  // namespace
}  // namespace airdist
