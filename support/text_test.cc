#include "support/text.h"

#include <gtest/gtest.h>

#include "support/run_time_error.h"

namespace airdist {
namespace {

constexpr ErrorPosition kHere = ErrorPosition::kLookupLetter;

TEST(TextTest, FirstCodeGivesTheUnsignedCodeOfTheFirstByte) {
  EXPECT_EQ(FirstCode("A", kHere), 65);
  EXPECT_EQ(FirstCode("zebra", kHere), 122);
  EXPECT_EQ(FirstCode("\xff", kHere), 255);
}

TEST(TextTest, FirstCodeOfAnEmptyTextIsError5AtItsPlace) {
  try {
    FirstCode("", kHere);
    FAIL() << "no error raised";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 5);
    EXPECT_EQ(error.position, kHere);
  }
}

TEST(TextTest, LeftPart) {
  EXPECT_EQ(LeftPart("LONDON", 3, kHere), "LON");
  EXPECT_EQ(LeftPart("LONDON", 0, kHere), "");
  EXPECT_EQ(LeftPart("LON", 10, kHere), "LON");
  EXPECT_EQ(LeftPart("", 1, kHere), "");
}

TEST(TextTest, LeftPartWithANegativeLengthIsError5) {
  try {
    LeftPart("LONDON", -1, ErrorPosition::kMatchPrefix);
    FAIL() << "no error raised";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 5);
    EXPECT_EQ(error.position, ErrorPosition::kMatchPrefix);
  }
}

TEST(TextTest, TextEqualsNeitherFoldsCaseNorTrims) {
  EXPECT_TRUE(TextEquals("NEW", "NEW"));
  EXPECT_FALSE(TextEquals("NEW", "new"));
  EXPECT_FALSE(TextEquals("NEW ", "NEW"));
  EXPECT_TRUE(TextEquals("", ""));
  EXPECT_FALSE(TextEquals(std::string("A\0", 2), "A"));
}

TEST(TextTest, UpperCaseTouchesOnlyAToZ) {
  EXPECT_EQ(UpperCase("new york, ny"), "NEW YORK, NY");
  EXPECT_EQ(UpperCase("`az{@[\xe9"), "`AZ{@[\xe9");
  EXPECT_EQ(TextLength(UpperCase("st. paul")), 8);
}

}  // namespace
}  // namespace airdist
