// The position's grammar as a whole: the texts DMS::DecodeLatLon read
// silently wrong, every form the manual lists, and a differential test of
// decimal texts against strtod's reading of them.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "places/city_resolver.h"
#include "places/position_text.h"

namespace airdist {
namespace {

// The singles a position keeps (east positive here, as written).
struct Stored {
  float latitude;
  float east_longitude;
};

Stored StoredOf(const PositionReading& reading) {
  return {reading.place.latitude, 0.0f - reading.place.longitude};
}

void ExpectReadsAs(const std::string& text, double latitude,
                   double east_longitude) {
  SCOPED_TRACE(text);
  const PositionReading reading = ReadPosition(text);
  ASSERT_TRUE(reading.status.ok()) << reading.status.message();
  const Stored stored = StoredOf(reading);
  EXPECT_EQ(stored.latitude, static_cast<float>(latitude));
  EXPECT_EQ(stored.east_longitude, static_cast<float>(east_longitude));
  EXPECT_EQ(ReadPositionByGrammar(text).place.name, reading.place.name);
}

// Each was answered with status 0 and the wrong place, or refused while
// the same number was read elsewhere.
TEST(PositionGrammarTest, ReadsExponentsAsNumbers) {
  ExpectReadsAs("1e-05,0.5", 1e-05, 0.5);      // Python's str(0.00001)
  ExpectReadsAs("51.5,-1e-05", 51.5, -1e-05);  // was 51.5,-6
  ExpectReadsAs("1e-7,51.5", 1e-7, 51.5);      // JavaScript's; was swapped
  ExpectReadsAs("1.5e+01,0", 15, 0);           // was 0,2.5
  ExpectReadsAs("1.5E+01 -2E1", 15, -20);
  ExpectReadsAs("9e1,-1.8e2", 90, -180);
  ExpectReadsAs("1e-400,0", 0, 0);
  EXPECT_EQ(ReadPosition("1e-05,0.5").place.name, "0.00001,0.5");
}

TEST(PositionGrammarTest, RefusesWhatDmsReadAsSomethingElse) {
  const struct {
    const char* text;
    const char* error;
  } kCases[] = {
      {"51+30,3",
       "'51+30,3' is not a position: latitude 51+30 has a sign inside"},
      {"51.5\xC2\xA0-0.1,3",
       "'51.5\\xC2\\xA0-0.1,3' is not a position: latitude "
       "51.5\\xC2\\xA0-0.1 has a stray U+00A0"},
      {"-33.9S,151.2E",
       "'-33.9S,151.2E' is not a position: latitude -33.9S has both a sign "
       "and a hemisphere letter"},
      {"-51.4775S,0",
       "'-51.4775S,0' is not a position: latitude -51.4775S has both a sign "
       "and a hemisphere letter"},
      {"0,-0.5W",
       "'0,-0.5W' is not a position: longitude -0.5W has both a sign and a "
       "hemisphere letter"},
      // The field is the part the letters give it.
      {"1.5W+1,3N",
       "'1.5W+1,3N' is not a position: longitude 1.5W+1 has a sign inside"},
      {"1e2,0", "'1e2,0' is not a position: latitude 1e2 not in -90..90"},
      {"90.0000001,0",
       "'90.0000001,0' is not a position: latitude 90.0000001 not in -90..90"},
      {"0,-180.00001",
       "'0,-180.00001' is not a position: longitude -180.00001 not in "
       "-180..180"},
      {"1e400,0", "'1e400,0' is not a position: latitude 1e400 not in -90..90"},
      {"0 91N", "'0 91N' is not a position: latitude 91N not in -90..90"},
      {"inf,0", "'inf,0' is not a position: latitude inf is not a number"},
      {"0,-nan", "'0,-nan' is not a position: longitude -nan is not a number"},
      {"1E,2W", "'1E,2W' is not a position: both 1E and 2W are longitudes"},
      {"51.5 ,\t1 5",
       "'51.5 ,\\x091 5' is not a position: longitude 1 5 has a blank inside"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadPosition(c.text).status.message(), c.error);
    EXPECT_EQ(ReadPositionByGrammar(c.text).status.message(), c.error);
  }
}

// The manual's forms of a position.
TEST(PositionGrammarTest, ReadsEveryFormTheManualLists) {
  const double k51_28_39 = 51 + 28 / 60.0 + 39 / 3600.0;
  const double k0_27_41 = -(27 / 60.0 + 41 / 3600.0);
  ExpectReadsAs("51.4775,-0.4614", 51.4775, -0.4614);
  ExpectReadsAs("51.4775 -0.4614", 51.4775, -0.4614);
  ExpectReadsAs(" 51.4775\t, -0.4614 ", 51.4775, -0.4614);
  ExpectReadsAs("+51.4775,.5", 51.4775, 0.5);
  ExpectReadsAs("51.4775N 0.4614W", 51.4775, -0.4614);
  ExpectReadsAs("0.4614W 51.4775N", 51.4775, -0.4614);
  ExpectReadsAs("N51.4775,W0.4614", 51.4775, -0.4614);
  ExpectReadsAs("0.4614W,51.4775", 51.4775, -0.4614);
  ExpectReadsAs("51°28'39\"N 0°27'41\"W", k51_28_39, k0_27_41);
  ExpectReadsAs("51°28′39″N 0°27′41″W", k51_28_39, k0_27_41);
  ExpectReadsAs("51d28'39''N,0d27'41''W", k51_28_39, k0_27_41);
  ExpectReadsAs("51:28:39N 0:27:41W", k51_28_39, k0_27_41);
  ExpectReadsAs("51:28:39,-0:27:41", k51_28_39, k0_27_41);
  ExpectReadsAs("33°52′S 151°12′E", -(33 + 52 / 60.0), 151.2);
  ExpectReadsAs("51d28.65,0", 51 + 28.65 / 60, 0);
}

// A random decimal of `value`, in one of the ways programs write one:
// Python's repr, JavaScript's toString, or a mantissa and an exponent.
std::string DecimalText(double value, std::mt19937_64& random) {
  const double magnitude = std::fabs(value);
  const int exponent =
      magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
  char text[400];
  char* end = text;
  std::string written;
  switch (random() % 3) {
    case 0:  // repr: an exponent below 1e-4, two digits at least
      end = std::to_chars(text, std::end(text), value,
                          exponent < -4 ? std::chars_format::scientific
                                        : std::chars_format::fixed)
                .ptr;
      return std::string(text, end);
    case 1: {  // JavaScript: an exponent below 1e-6, not padded
      end = std::to_chars(text, std::end(text), value,
                          exponent < -6 ? std::chars_format::scientific
                                        : std::chars_format::fixed)
                .ptr;
      written.assign(text, end);
      const size_t e = written.find("e-0");
      if (e != std::string::npos) written.erase(e + 2, 1);
      return written;
    }
    default: {
      end = std::to_chars(text, std::end(text), value,
                          std::chars_format::scientific,
                          static_cast<int>(random() % 20))
                .ptr;
      written.assign(text, end);
      const size_t e = written.find('e');
      if (random() % 2) written[e] = 'E';
      if (written[e + 1] == '+' && random() % 2) written.erase(e + 1, 1);
      return written;
    }
  }
}

double RandomDegrees(double limit, std::mt19937_64& random) {
  double value = 0;
  switch (random() % 4) {
    case 0:
      value = std::pow(10.0, std::uniform_real_distribution<double>(
                                 -320, std::log10(limit))(random));
      break;
    case 1:
      value = static_cast<double>(random() % static_cast<uint64_t>(limit + 1));
      break;
    default:
      value = std::uniform_real_distribution<double>(0, limit)(random);
      break;
  }
  return random() % 2 ? -value : value;
}

// strtod is the oracle: the stored singles are those of its doubles (no
// -0), and the plain path, where it takes a text, agrees.
TEST(PositionGrammarTest, DecimalTextsReadAsStrtodReadsThem) {
  std::mt19937_64 random(53);
  const char* const kSeparators[] = {",", " , ", " ", "\t"};
  for (int i = 0; i < 150000; ++i) {
    // Now and then past the range, a little or by far.
    const double stretch = random() % 16 == 0 ? 1.5 : 1;
    const std::string latitude =
        DecimalText(RandomDegrees(90 * stretch, random), random);
    const std::string longitude =
        DecimalText(RandomDegrees(180 * stretch, random), random);
    const std::string text =
        latitude + kSeparators[random() % std::size(kSeparators)] + longitude;
    SCOPED_TRACE(text);
    const double lat = std::strtod(latitude.c_str(), nullptr);
    const double lon = std::strtod(longitude.c_str(), nullptr);
    const PositionReading reading = ReadPosition(text);
    if (std::fabs(lat) > 90) {
      ASSERT_EQ(reading.status.message(), QuotedForMessage(text) +
                                              " is not a position: latitude " +
                                              latitude + " not in -90..90");
      continue;
    }
    if (std::fabs(lon) > 180) {
      ASSERT_EQ(reading.status.message(), QuotedForMessage(text) +
                                              " is not a position: longitude " +
                                              longitude + " not in -180..180");
      continue;
    }
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    const Stored stored = StoredOf(reading);
    ASSERT_EQ(std::bit_cast<uint32_t>(stored.latitude),
              std::bit_cast<uint32_t>(static_cast<float>(lat) + 0.0f));
    ASSERT_EQ(std::bit_cast<uint32_t>(stored.east_longitude),
              std::bit_cast<uint32_t>(static_cast<float>(lon) + 0.0f));
    if (const auto plain = ReadPlainPosition(text)) {
      ASSERT_EQ(std::bit_cast<uint64_t>(plain->latitude),
                std::bit_cast<uint64_t>(lat));
      ASSERT_EQ(std::bit_cast<uint64_t>(plain->longitude),
                std::bit_cast<uint64_t>(lon));
    }
    // Its name reads back to the same singles.
    const PositionReading again = ReadPosition(reading.place.name);
    ASSERT_TRUE(again.status.ok()) << again.status.message();
    ASSERT_EQ(again.place.name, reading.place.name);
  }
}

}  // namespace
}  // namespace airdist
