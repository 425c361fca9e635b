// The writer against Picture::FormatNumber, its oracle, over millions of
// values: random magnitudes, decimal fractions and their halfway cases,
// distances as the program computes them. Each test is a slice that runs
// in about a second, so ctest runs them side by side.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_writer.h"
#include "numbers/picture.h"
#include "numbers/power_of_ten.h"
#include "testing/numbers/written_number.h"

namespace airdist {
namespace {

// Picture::FormatNumber as the oracle, for one picture and many values;
// the unpadded text is FixedDecimals' for its pictures.
class Oracle {
 public:
  explicit Oracle(std::string_view picture)
      : field_(*NumberField::FromPicture(picture)) {
    picture_.SetPicture(picture);
  }

  // Counts a difference in either text, and reports the first few.
  void Check(long double value) {
    const Text expected = picture_.FormatNumber(value);
    const std::string written = Written(field_, value);
    std::string unpadded = expected;
    unpadded.erase(0, unpadded.find_first_not_of(' '));
    if (written != expected || WrittenUnpadded(field_, value) != unpadded) {
      if (++differences_ <= 5) {
        ADD_FAILURE() << "value " << static_cast<double>(value) << " ("
                      << std::hexfloat << value << std::defaultfloat
                      << "): picture gives \"" << expected
                      << "\", the writer \"" << written << "\"";
      }
    }
  }

  int differences() const { return differences_; }

 private:
  Picture picture_;
  NumberField field_;
  int differences_ = 0;
};

// The pictures the program prints by, and fields of every shape: no
// integer positions, no places, grouping that fits only sometimes, a
// point without places, "," after the point, the longest picture.
std::vector<std::string> Pictures() {
  std::vector<std::string> pictures = {
      "#####,.#",
      "#",
      "##",
      ".#",
      ".####",
      "#.",
      ",",
      ",.",
      "#,##",
      "###,###.##",
      "#,###,###,###.",
      "##,##.#,#",
      ",,,,,,,,,,,,.##",
      "###,###,###,###,###,###,###.#####",
      std::string(40, ',') + ".####",
      std::string(200, '#') + "." + std::string(54, '#')};
  for (int places = 0; places <= 8; ++places) {
    pictures.push_back(FixedPicture(places));
  }
  return pictures;
}

// A random long double with a full 64-bit significand, 1e-20 to 1e20 in
// magnitude, either sign.
long double RandomMagnitude(std::mt19937_64& random) {
  const uint64_t bits = random() | (uint64_t{1} << 63);
  const int exponent = static_cast<int>(random() % 134) - 67 - 63;
  const long double magnitude =
      ldexpl(static_cast<long double>(bits), exponent);
  return random() % 2 ? -magnitude : magnitude;
}

// Runs `count` values from `next` through every picture; no differences.
template <typename Next>
void CompareOverPictures(int slice, Next next) {
  constexpr int kValuesPerSlice = 70000;
  std::vector<Oracle> oracles;
  for (const std::string& picture : Pictures()) oracles.emplace_back(picture);
  std::mt19937_64 random(20240601 + static_cast<uint64_t>(slice));
  const int count = kValuesPerSlice;
  for (int i = 0; i < count; ++i) {
    const long double value = next(random);
    for (Oracle& oracle : oracles) oracle.Check(value);
  }
  for (const Oracle& oracle : oracles) EXPECT_EQ(oracle.differences(), 0);
}

// Each test runs in slices of its own seed, side by side under ctest.
class NumberWriterOracleTest : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Slices, NumberWriterOracleTest, testing::Range(0, 3));

TEST(SixteenDigitsTest, HasTheDigitsOfDecimalDigits) {
  std::mt19937_64 random(7);
  std::vector<long double> values = {0.0L,
                                     -0.0L,
                                     1.0L,
                                     0.15L,
                                     0.15,
                                     9.95L,
                                     1e15L,
                                     1e16L,
                                     1e16L - 1,
                                     4503599627370495.0L,
                                     4503599627370496.0L,
                                     9007199254740993.0L,
                                     LDBL_MIN,
                                     -LDBL_MIN,
                                     LDBL_TRUE_MIN,
                                     LDBL_MAX,
                                     -LDBL_MAX,
                                     DBL_MAX,
                                     HUGE_VALL,
                                     -HUGE_VALL,
                                     NAN};
  for (int k = -4951; k <= 4932; ++k) {
    values.push_back(PowerOfTen(k));
    values.push_back(nextafterl(PowerOfTen(k), 0));
  }
  // Every binary exponent, at both ends of its binade; and halves that
  // meet rounding to even, up and down, with 16 digits before the point.
  for (int e2 = LDBL_MIN_EXP - 1; e2 < LDBL_MAX_EXP; ++e2) {
    values.push_back(ldexpl(1.0L, e2));
    values.push_back(ldexpl(2.0L - LDBL_EPSILON, e2));
  }
  for (const long double whole :
       {1234567890123456.0L, 1234567890123457.0L, 9999999999999999.0L,
        1000000000000000.0L, 4503599627370495.0L}) {
    values.push_back(whole + 0.5L);
    values.push_back(nextafterl(whole + 0.5L, 0));
    values.push_back(nextafterl(whole + 0.5L, HUGE_VALL));
    values.push_back(-(whole + 0.5L));
  }
  for (int i = 0; i < 400000; ++i) {
    // Any finite exponent, and the magnitudes of the program's numbers.
    const uint64_t bits = random() | (uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 32766) - 16382 - 63;
    values.push_back(ldexpl(static_cast<long double>(bits), exponent));
    values.push_back(RandomMagnitude(random));
    // Any ten bytes: the encodings that are no number (the integer bit
    // clear above the smallest exponent) too.
    long double any = 0;
    const uint64_t significand = random() >> (random() % 2);
    const auto exponent_field = static_cast<uint16_t>(random());
    std::memcpy(&any, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&any) + 8, &exponent_field,
                sizeof exponent_field);
    values.push_back(any);
  }
  for (const long double value : values) {
    const DecimalDigitsResult expected = DecimalDigits(value);
    const DecimalSignificand digits = SixteenDigits(value);
    ASSERT_EQ(std::to_string(digits.significand), expected.digits)
        << std::hexfloat << value;
    ASSERT_EQ(digits.exponent, expected.exponent) << std::hexfloat << value;
    ASSERT_EQ(digits.negative, expected.negative) << std::hexfloat << value;
  }
}

TEST_P(NumberWriterOracleTest, RandomMagnitudes) {
  CompareOverPictures(GetParam(), RandomMagnitude);
}

TEST_P(NumberWriterOracleTest, RandomMagnitudesOfDoubles) {
  CompareOverPictures(GetParam(), [](std::mt19937_64& random) {
    return static_cast<long double>(
        static_cast<double>(RandomMagnitude(random)));
  });
}

// n / 10^d for n of up to 12 digits, as typed numbers and stored ones
// arrive: long double, double or float.
TEST_P(NumberWriterOracleTest, DecimalFractions) {
  CompareOverPictures(GetParam(), [](std::mt19937_64& random) {
    const long double n = static_cast<long double>(random() % 1000000000000);
    const long double value = n / PowerOfTen(static_cast<int>(random() % 14));
    switch (random() % 3) {
      case 0:
        return value;
      case 1:
        return static_cast<long double>(static_cast<double>(value));
      default:
        return static_cast<long double>(static_cast<float>(value));
    }
  });
}

// Halfway between two texts at 0 to 8 places (t5 x 10^-(p+1)), nearest
// in each precision, and the long doubles one and two steps either side;
// and ties of the 16-digit rounding itself (a 17th digit 5).
TEST_P(NumberWriterOracleTest, HalfwayCasesAndNeighbours) {
  CompareOverPictures(GetParam(), [](std::mt19937_64& random) {
    long double value;
    if (random() % 4 == 0) {
      const uint64_t seventeen =
          (1000000000000000 + random() % 9000000000000000) * 10 + 5;
      value = static_cast<long double>(seventeen) /
              PowerOfTen(static_cast<int>(random() % 36));
    } else {
      const uint64_t t = random() % 100000000000;
      value = static_cast<long double>(t * 10 + 5) /
              PowerOfTen(static_cast<int>(random() % 9) + 1);
    }
    if (random() % 2) value = static_cast<double>(value);
    for (int steps = static_cast<int>(random() % 5) - 2; steps != 0;
         steps += steps > 0 ? -1 : 1) {
      value = nextafterl(value, steps > 0 ? HUGE_VALL : 0.0L);
    }
    return random() % 8 == 0 ? -value : value;
  });
}

// Every unit factor times a single-precision central angle, as a report
// computes its distances, and the angle itself.
TEST_P(NumberWriterOracleTest, UnitFactorsTimesFloatArcs) {
  constexpr double kFactors[] = {69.113, 60.0576, 111.203, 1.0};
  CompareOverPictures(GetParam(), [&](std::mt19937_64& random) {
    float arc;
    if (random() % 2) {
      arc = std::uniform_real_distribution<float>(0.0f, 180.0f)(random);
    } else {  // any single below 180, tiny ones included
      arc = ldexpf(static_cast<float>(random() % (1 << 24)),
                   static_cast<int>(random() % 40) - 40);
    }
    return static_cast<long double>(kFactors[random() % 4]) * arc;
  });
}

// Fields of random shapes: any mix of "#" and ",", perhaps a point.
TEST(NumberWriterRandomFieldsTest, AgreeWithThePicture) {
  std::mt19937_64 random(99);
  for (int picture_number = 0; picture_number < 2000; ++picture_number) {
    std::string picture;
    const size_t length = 1 + random() % 30;
    const size_t point = random() % (length + 5);
    for (size_t i = 0; i < length; ++i) {
      picture += i == point ? '.' : (random() % 4 ? '#' : ',');
    }
    Oracle oracle(picture);
    for (int i = 0; i < 500; ++i) {
      oracle.Check(random() % 2
                       ? RandomMagnitude(random)
                       : static_cast<long double>(random() % 100000) /
                             PowerOfTen(static_cast<int>(random() % 6)));
    }
    EXPECT_EQ(oracle.differences(), 0) << picture;
  }
}

}  // namespace
}  // namespace airdist
