#include "numbers/number_writer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/picture.h"
#include "numbers/power_of_ten.h"
#include "numbers/tabled_powers.h"
#include "support/run_time_error.h"
#include "testing/numbers/written_number.h"

namespace airdist {
namespace {

TEST(NumberFieldTest, TabledPowersAreWhatPowerOfTenGives) {
  ResetArithmetic();
  for (int k = kLowestTabledPower; k <= kHighestTabledPower; ++k) {
    const long double power = PowerOfTen(k);
    const long double tabled =
        kTabledPowersOfTen[static_cast<size_t>(k - kLowestTabledPower)];
    // The 80 bits of the value, not the padding after them.
    EXPECT_EQ(std::memcmp(&power, &tabled, 10), 0) << "10^" << k;
  }
}

TEST(NumberFieldTest, ReadsThePictureOnce) {
  const NumberField field = *NumberField::FromPicture("#####,.#");
  EXPECT_EQ(field.integer_positions(), 6);
  EXPECT_EQ(field.decimal_places(), 1);
  EXPECT_EQ(field.width(), 8);
  EXPECT_TRUE(field.grouping());
  EXPECT_TRUE(field.has_point());
  // Only a picture that is one field alone has a field here.
  for (const char* other : {"", "x", "#x", "x#", "#.#.#", "# #", "$##.##"}) {
    EXPECT_FALSE(NumberField::FromPicture(other).has_value()) << other;
  }
  // A longer picture is cut as SetPicture cuts it.
  EXPECT_TRUE(NumberField::FromPicture(std::string(255, '#') + "x"));
}

TEST(NumberFieldTest, WritesTheTrickyCases) {
  struct Case {
    const char* picture;
    long double value;
    const char* text;
  };
  const Case cases[] = {
      {"#####,.#", 3461.44999L, " 3,461.4"},
      {"#####,.#", 0.15L, "     0.2"},  // half up on 16 digits
      {"#####,.#", 0.15, "     0.2"},   // the nearest double too
      {"#####,.#", 0.05L, "     0.1"},
      {"#####,.#", 0.04999L, "     0.0"},
      {"#####,.#", 9.95L, "    10.0"},      // carry into a new digit
      {"#####,.#", 999.95L, " 1,000.0"},    // carry, and grouping then
      {"#####,.#", 99999.95L, "100000.0"},  // 6 + 6/3 positions > 6
      {"#####,.#", 12345.0L, "12,345.0"},   // 5 + 5/3 positions fit
      {"#####,.#", 1234.5L, " 1,234.5"},
      {"#####,.#", 0.0L, "     0.0"},
      {"#####,.#", -0.0L, "     0.0"},   // zero has no sign
      {"#####,.#", -0.04L, "    -0.0"},  // a negative value keeps it
      {"#####,.#", -2.25L, "    -2.3"},  // half up in magnitude
      {"#####,.#", 1e-30L, "     0.0"},
      {"#####,.#", LDBL_TRUE_MIN, "     0.0"},
      {"#####,.#", 999999.94L, "999999.9"},
      {"#####,.#", 999999.95L, "%999999.95 "},  // carries out of the field
      {"#####,.#", std::numeric_limits<long double>::infinity(), "%inf "},
      {"#", 0.5L, "1"},
      {"#", 9.5L, "%9.5 "},
      {".##", 0.125L, "0.13"},  // wider than the field
      {".##", -0.125L, "-0.13"},
      {"#.", 2.5L, "3."},
      {",,,,,,,,.#", 1234567.85L, " 1234567.9"},  // 7 + 7/3 > 8
      {"###############.#", 999999999999999.9L, "999999999999999.9"},
      {"###############.#", 999999999999999.95L, "%1000000000000000 "},
      {"###############.#", 1e15L, "%1000000000000000 "},  // 16 digits
      {"#################.#", 1e16L, "10000000000000000.0"},
      {"#################.#", 12345678901234567890.0L,
       "%1.234567890123457e+19 "},
      {"####################.#", 12345678901234567890.0L,
       "12345678901234570000.0"},  // 16 digits, then zeros
      {"#.#################", 0.1L, "0.10000000000000000"},
      {"#.####################", 1.0L / 3, "0.33333333333333330000"},
  };
  for (const Case& c : cases) {
    const NumberField field = *NumberField::FromPicture(c.picture);
    Picture picture;
    picture.SetPicture(c.picture);
    EXPECT_EQ(Written(field, c.value), c.text)
        << c.picture << " " << static_cast<double>(c.value);
    EXPECT_EQ(picture.FormatNumber(c.value), c.text)
        << c.picture << " " << static_cast<double>(c.value);
  }
}

TEST(NumberFieldTest, UnpaddedIsFixedDecimalsText) {
  const NumberField one = NumberField::Fixed(1);
  EXPECT_EQ(WrittenUnpadded(one, 3461.44999L), "3461.4");
  EXPECT_EQ(WrittenUnpadded(one, 99999.95L), "100000.0");
  EXPECT_EQ(WrittenUnpadded(one, -0.04L), "-0.0");
  EXPECT_EQ(WrittenUnpadded(NumberField::Fixed(4), 179.99998L), "180.0000");
  EXPECT_EQ(WrittenUnpadded(NumberField::Fixed(0), 2.5L), "3.");
  for (int places = 0; places <= 8; ++places) {
    const NumberField expected =
        *NumberField::FromPicture(FixedPicture(places));
    const NumberField fixed = NumberField::Fixed(places);
    EXPECT_EQ(fixed.width(), expected.width());
    EXPECT_EQ(fixed.integer_positions(), expected.integer_positions());
    EXPECT_EQ(fixed.decimal_places(), expected.decimal_places());
    EXPECT_EQ(fixed.grouping(), expected.grouping());
    EXPECT_EQ(fixed.has_point(), expected.has_point());
  }
}

}  // namespace
}  // namespace airdist
