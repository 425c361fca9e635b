#include "places/angle_text.h"

#include <gtest/gtest.h>

#include <GeographicLib/DMS.hpp>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace airdist {
namespace {

constexpr AngleAxis kNone = AngleAxis::kNone;
constexpr AngleAxis kLatitude = AngleAxis::kLatitude;
constexpr AngleAxis kLongitude = AngleAxis::kLongitude;

// Every form the manual lists, and its neighbours.
TEST(AngleTextTest, ReadsEachForm) {
  const double k51_28_39 = 51 + 28 / 60.0 + 39 / 3600.0;
  const struct {
    const char* text;
    double degrees;
    AngleAxis axis;
  } kCases[] = {
      {"51.4775", 51.4775, kNone},
      {"-0.4614", -0.4614, kNone},
      {"+5", 5, kNone},
      {"5.", 5, kNone},
      {".5", 0.5, kNone},
      {"007", 7, kNone},
      {"1e-05", 1e-05, kNone},
      {"1e-7", 1e-7, kNone},
      {"1.5E+01", 15, kNone},
      {"-2.5e1", -25, kNone},
      {"1E5", 1e5, kNone},
      {"1e-400", 0, kNone},
      {"51.4775N", 51.4775, kLatitude},
      {"51.4775s", -51.4775, kLatitude},
      {"0.4614W", -0.4614, kLongitude},
      {"W0.4614", -0.4614, kLongitude},
      {"n5", 5, kLatitude},
      {"1E", 1, kLongitude},
      {"e1", 1, kLongitude},
      {"1e1E", 10, kLongitude},
      {"1e-1w", -0.1, kLongitude},
      {"51°28'39\"N", k51_28_39, kLatitude},
      {"51d28'39''", k51_28_39, kNone},
      {"51D28'39\"", k51_28_39, kNone},
      {"51°28′39″", k51_28_39, kNone},
      {"51º28’39”", k51_28_39, kNone},
      {"51°28´39′′", k51_28_39, kNone},
      {"33°52′S", -(33 + 52 / 60.0), kLatitude},
      {"1.5d", 1.5, kNone},
      {"51d28", 51 + 28 / 60.0, kNone},
      {"51d28'39", k51_28_39, kNone},
      {"51d28.65'", 51 + 28.65 / 60, kNone},
      {"51:28:39N", k51_28_39, kLatitude},
      {"51:28.65", 51 + 28.65 / 60, kNone},
      {"-4:30", -4.5, kNone},
      {"30'", 0.5, kNone},
      {"4d9\"", 4 + 9 / 3600.0, kNone},
      {"4:59:59.5", 4 + 59 / 60.0 + 59.5 / 3600, kNone},
      {"0:0:0", 0, kNone},
      // DMS's own example of a sum: here an exponent and a letter.
      {"7.0E+1E", 70, kLongitude},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const AngleReading reading = ReadAngle(c.text);
    ASSERT_EQ(reading.fault, "");
    EXPECT_NEAR(reading.degrees, c.degrees, 1e-12);
    EXPECT_EQ(reading.axis, c.axis);
  }
}

TEST(AngleTextTest, RefusesEveryOtherText) {
  const std::string kMalformed =
      "is not a number or degrees, minutes and seconds";
  const struct {
    const char* text;
    std::string fault;
  } kCases[] = {
      // What DMS read silently as something else.
      {"51+30", "has a sign inside"},
      {"1e2+5", "has a sign inside"},
      {"51.5\xC2\xA0-0.1", "has a stray U+00A0"},
      {"51.5\xE2\x80\x89", "has a stray U+2009"},
      {"-33.9S", "has both a sign and a hemisphere letter"},
      {"+5E", "has both a sign and a hemisphere letter"},
      {"N-20", "has both a sign and a hemisphere letter"},
      {"N20S", "has two hemisphere letters"},
      {"N20N", "has two hemisphere letters"},
      // Not numbers.
      {"inf", "is not a number"},
      {"nan", "is not a number"},
      {"-", "is not a number"},
      {"N", "is not a number"},
      {"°", "is not a number"},
      // Stray characters, blanks.
      {"51x", "has a stray 'x'"},
      {"0x1p3", "has a stray 'x'"},
      {"5\x03", "has a stray '\\x03'"},
      {"5\xFF", "has a stray '\\xFF'"},
      {"5\xC2", "has a stray '\\xC2'"},
      {"5−1", "has a stray U+2212"},
      {"51 28", "has a blank inside"},
      {"51\t28", "has a blank inside"},
      {"5 N", "has a blank inside"},
      // Shapes.
      {"1.2.3", kMalformed},
      {".", "is not a number"},
      {"5..", kMalformed},
      {"--5", kMalformed},
      {"5ee", kMalformed},
      {"1e5d", kMalformed},
      {"51d1e1'", kMalformed},
      {"51.5d28", kMalformed},
      {"51d28.5'10\"", kMalformed},
      {"4d5\"4", kMalformed},
      {"4'5d", kMalformed},
      {"4d5d", kMalformed},
      {"4::5", kMalformed},
      {"4:5:", kMalformed},
      {":4:5", kMalformed},
      {"1:2:3:4", kMalformed},
      {"1:2'", kMalformed},
      {"1:2:3\"", kMalformed},
      {"4d5'6\"7", kMalformed},
      {"5N5", kMalformed},
      {"4.5:30", kMalformed},
      // Minutes and seconds below 60.
      {"4:60", "has 60 minutes; minutes and seconds are below 60"},
      {"4:60.0", "has 60.0 minutes; minutes and seconds are below 60"},
      {"4:059:60", "has 60 seconds; minutes and seconds are below 60"},
      {"4d123'", "has 123 minutes; minutes and seconds are below 60"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadAngle(c.text).fault, c.fault);
  }
  // A malformed angle still says which axis its letter names, for the
  // message's naming of the field.
  EXPECT_EQ(ReadAngle("1x2W").axis, kLongitude);
  EXPECT_EQ(ReadAngle("S4:60").axis, kLatitude);
}

// Degrees, minutes and seconds read to the bits DMS::Decode gives them,
// in every spelling of their marks, with a sign or a letter.
TEST(AngleTextTest, DegreesMinutesAndSecondsReadAsTheLibraryReadsThem) {
  std::mt19937_64 random(29);
  const char* const kDegrees[] = {"d", "D", "\xC2\xB0", "\xC2\xBA"};
  const char* const kMinutes[] = {"'", "\xE2\x80\xB2", "\xE2\x80\x99",
                                  "\xC2\xB4"};
  const char* const kSeconds[] = {"\"", "\xE2\x80\xB3", "\xE2\x80\x9D", "''"};
  const char* const kEnds[] = {"", "", "-", "+", "N", "s", "E", "w"};
  const auto pick = [&random](const auto& list) {
    return std::string(list[random() % std::size(list)]);
  };
  const auto whole = [&random](unsigned below) {
    return std::to_string(random() % below);
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string fraction =
        random() % 2 ? "." + std::to_string(random() % 1000000) : "";
    const std::string d = whole(181);
    const std::string m = whole(60);
    const std::string s = whole(60) + fraction;
    std::string body;
    switch (random() % 6) {
      case 0:
        body = d + pick(kDegrees) + m + pick(kMinutes) + s + pick(kSeconds);
        break;
      case 1:
        body = d + pick(kDegrees) + m + pick(kMinutes) + s;
        break;
      case 2:
        body = d + pick(kDegrees) + m + fraction;
        break;
      case 3:
        body = d + ":" + m + ":" + s;
        break;
      case 4:
        body = d + ":" + m + fraction;
        break;
      default:
        body = d + pick(kDegrees) + s + pick(kSeconds);
        break;
    }
    const std::string end = pick(kEnds);
    const bool sign = end == "-" || end == "+";
    const std::string text = sign ? end + body : body + end;
    SCOPED_TRACE(text);
    GeographicLib::DMS::flag flag;
    const double expected = GeographicLib::DMS::Decode(text, flag);
    const AngleReading reading = ReadAngle(text);
    ASSERT_EQ(reading.fault, "");
    ASSERT_EQ(std::bit_cast<uint64_t>(reading.degrees),
              std::bit_cast<uint64_t>(expected));
    ASSERT_EQ(reading.axis, flag == GeographicLib::DMS::LATITUDE    ? kLatitude
                            : flag == GeographicLib::DMS::LONGITUDE ? kLongitude
                                                                    : kNone);
  }
}

// The neighbours of those forms where a reader of its own would part from
// the library's sums: whole parts too long for a double to hold exactly
// (or at all), leading zeros, fractions of every length and on any unit,
// a point with no digit after it, one unit alone.
TEST(AngleTextTest, LongAndOddComponentsReadAsTheLibraryReadsThem) {
  std::mt19937_64 random(31);
  const auto digits = [&random](size_t most, bool below_sixty) {
    std::string text(random() % 3 == 0 ? random() % 4 : 0, '0');
    if (below_sixty) return text + std::to_string(random() % 60);
    const size_t length = 1 + random() % most;
    for (size_t i = 0; i < length; ++i)
      text += static_cast<char>('0' + random() % 10);
    return text;
  };
  const auto fraction = [&random, &digits]() -> std::string {
    switch (random() % 4) {
      case 0:
        return "";
      case 1:
        return ".";
      default:
        return "." + digits(30, false);
    }
  };
  const char* const kEnds[] = {"", "-", "N", "w"};
  for (int i = 0; i < 20000; ++i) {
    const size_t longest = random() % 2 ? 400 : 25;
    std::string body;
    switch (random() % 7) {
      case 0:
        body = digits(longest, false) + "d" + digits(0, true) + "'" +
               digits(0, true) + fraction() + "\"";
        break;
      case 1:
        body = digits(longest, false) + fraction() + "d";
        break;
      case 2:
        body = digits(0, true) + fraction() + "'";
        break;
      case 3:
        body = digits(0, true) + fraction() + "''";
        break;
      case 4:
        body = digits(longest, false) + ":" + digits(0, true) + fraction();
        break;
      case 5:
        body = digits(longest, false) + "d" + digits(0, true) + fraction();
        break;
      default:
        body = "." + digits(30, false) + "d";
        break;
    }
    const std::string end = kEnds[random() % std::size(kEnds)];
    const std::string text = end == "-" ? end + body : body + end;
    SCOPED_TRACE(text);
    GeographicLib::DMS::flag flag;
    const AngleReading reading = ReadAngle(text);
    if (!reading.fault.empty()) {
      // Only a point with nothing after it, before a later component.
      EXPECT_THROW(GeographicLib::DMS::Decode(text, flag), std::exception);
      continue;
    }
    const double expected = GeographicLib::DMS::Decode(text, flag);
    ASSERT_EQ(std::bit_cast<uint64_t>(reading.degrees),
              std::bit_cast<uint64_t>(expected));
  }
}

TEST(AngleTextTest, AMessageShowsAnAngleEscapedAndCut) {
  EXPECT_EQ(AngleForMessage("51\x1B[2J"), "51\\x1B[2J");
  EXPECT_EQ(AngleForMessage(std::string(70, '1')),
            std::string(60, '1') + "...");
}

}  // namespace
}  // namespace airdist
