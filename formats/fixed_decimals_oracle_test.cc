// NumberField::Fixed and the writers of the command line's figures against
// FixedDecimals and CourseDecimals by the picture itself, their reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "formats/number_text.h"
#include "formats/printed_leg.h"
#include "numbers/number_writer.h"
#include "numbers/power_of_ten.h"
#include "testing/formats/pictured_decimals.h"

namespace airdist {
namespace {

std::string Unpadded(const NumberField& field, long double value) {
  char text[NumberField::kLongestText];
  return std::string(text, field.WriteUnpadded(value, text));
}

TEST(FiguresNumberWriterTest, FixedDecimalsAtEveryPlaces) {
  std::mt19937_64 random(31);
  for (int places = 0; places <= kMostDecimals; ++places) {
    // Without decimals the text has no point either.
    const NumberField field =
        places == 0 ? *NumberField::FromPicture(std::string(15, '#'))
                    : NumberField::Fixed(places);
    int differences = 0;
    for (int i = 0; i < 60000; ++i) {
      long double value;
      if (random() % 2) {  // 1e-20 to 1e20, full significands
        value = ldexpl(static_cast<long double>(random() | (1ULL << 63)),
                       static_cast<int>(random() % 134) - 130);
      } else {  // halfway texts and their neighbours
        value = static_cast<long double>(random() % 10000000000 * 10 + 5) /
                PowerOfTen(static_cast<int>(random() % 10) + 1);
        value = nextafterl(value, random() % 2 ? HUGE_VALL : 0.0L);
      }
      if (random() % 4 == 0) value = -value;
      const Text expected = PicturedFixedDecimals(value, places);
      char text[kLongestNumberText];
      const std::string written(text, WriteFixedDecimals(value, places, text));
      if ((Unpadded(field, value) != expected || written != expected) &&
          ++differences <= 5) {
        ADD_FAILURE() << places << " places, " << std::hexfloat << value << ": "
                      << expected << " vs " << Unpadded(field, value);
      }
    }
    EXPECT_EQ(differences, 0) << places << " places";
  }
}

// A course is rounded to a tenth first, then written with one decimal.
TEST(FiguresNumberWriterTest, CourseDecimals) {
  const NumberField field = NumberField::Fixed(1);
  std::mt19937_64 random(37);
  std::uniform_real_distribution<double> degrees(0.0, 360.0);
  int differences = 0;
  for (int i = 0; i < 300000; ++i) {
    long double course = degrees(random);
    if (i % 3 == 0) {  // at and beside the tenths, 359.95 included
      course =
          nextafterl(static_cast<long double>(random() % 3600 * 10 + 5) / 100,
                     random() % 2 ? HUGE_VALL : 0.0L);
    }
    const Text expected = PicturedCourseDecimals(course);
    char text[kLongestNumberText];
    const std::string written(text, WriteCourseDecimals(course, text));
    if ((Unpadded(field, RoundCourseToTenth(course)) != expected ||
         written != expected) &&
        ++differences <= 5) {
      ADD_FAILURE() << std::hexfloat << course << ": " << expected;
    }
  }
  EXPECT_EQ(differences, 0);
}

// At every count of places the course is rounded to them first; what
// reaches 360 there is 0.
TEST(FiguresNumberWriterTest, CourseDecimalsAtEveryPlaces) {
  std::mt19937_64 random(41);
  std::uniform_real_distribution<double> degrees(0.0, 360.0);
  for (int places = 0; places <= kMostDecimals; ++places) {
    int differences = 0;
    for (int i = 0; i < 30000; ++i) {
      const long double course =
          i % 5 == 0 ? nextafterl(360.0L, 0.0L) : degrees(random);
      const Text expected = PicturedCourseDecimals(course, places);
      char text[kLongestNumberText];
      const std::string written(text,
                                WriteCourseDecimals(course, places, text));
      if (written != expected && ++differences <= 5) {
        ADD_FAILURE() << places << " places, " << std::hexfloat << course
                      << ": " << expected << " vs " << written;
      }
    }
    EXPECT_EQ(differences, 0) << places << " places";
    EXPECT_EQ(CourseDecimals(nextafterl(360.0L, 0.0L), places),
              places == 0
                  ? "0"
                  : "0." + std::string(static_cast<size_t>(places), '0'));
  }
}

}  // namespace
}  // namespace airdist
