#include "places/position_text.h"

#include <gtest/gtest.h>

#include <GeographicLib/DMS.hpp>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "numbers/shortest_text.h"
#include "testing/cities/table_city.h"

namespace airdist {
namespace {

// The row as `airdist --list --format=csv` writes its position.
std::string CsvPosition(const CityRecord& row) {
  const GeoPosition position = row.Position();
  return ShortestDegrees(static_cast<float>(position.latitude)) + "," +
         ShortestDegrees(static_cast<float>(position.longitude));
}

// The two readings agree in every field, the singles bit for bit.
void ExpectSameReading(const PositionReading& fast,
                       const PositionReading& oracle) {
  EXPECT_EQ(fast.status.message(), oracle.status.message());
  EXPECT_EQ(std::bit_cast<uint32_t>(fast.place.latitude),
            std::bit_cast<uint32_t>(oracle.place.latitude));
  EXPECT_EQ(std::bit_cast<uint32_t>(fast.place.longitude),
            std::bit_cast<uint32_t>(oracle.place.longitude));
  EXPECT_EQ(fast.place.name, oracle.place.name);
  EXPECT_EQ(fast.place.number, oracle.place.number);
  EXPECT_EQ(fast.place.kind, oracle.place.kind);
}

// A random plain decimal: a sign or none, 1 to 4 digits before the point
// (leading zeros too), and none or up to 17 significant digits in all
// after it; now and then a boundary or a text past 17 digits.
std::string RandomDecimal(std::mt19937_64& random) {
  static const char* const kEdges[] = {"90",
                                       "90.0",
                                       "90.00000000000001",
                                       "90.000000000000001",
                                       "89.99999999999999",
                                       "180",
                                       "180.0",
                                       "180.00000000000003",
                                       "180.000000000000001",
                                       "179.99999999999997",
                                       "0",
                                       "0.0",
                                       "00000",
                                       "0.000000000000000000001",
                                       "1.00000000000000000000000000001",
                                       "123456789012345678901234567890"};
  std::string text = random() % 2 ? "-" : "";
  if (random() % 16 == 0) return text + kEdges[random() % std::size(kEdges)];
  const auto digit = [&random] {
    return static_cast<char>('0' + random() % 10);
  };
  const size_t before = 1 + random() % 4;
  for (size_t i = 0; i < before; ++i) text += digit();
  const size_t after = random() % 4 == 0 ? 0 : 1 + random() % (22 - before);
  if (after > 0) text += '.';
  for (size_t i = 0; i < after; ++i) text += digit();
  return text;
}

// The plain path gives the library's doubles, bit for bit, on every
// plain decimal in range, and leaves the rest to it; what ReadPosition
// makes of them is what the library path makes.
TEST(PositionTextTest, PlainDecimalsReadAsTheLibraryReadsThem) {
  std::mt19937_64 random(17);
  const char* const kSeparators[] = {",", " , ", "\t,", ", \t", " ", "\t "};
  size_t plain = 0;
  const int kTexts = 1'000'000;
  for (int i = 0; i < kTexts; ++i) {
    const std::string first = RandomDecimal(random);
    const std::string second = RandomDecimal(random);
    const std::string text =
        first + kSeparators[random() % std::size(kSeparators)] + second;
    double latitude = 0;
    double longitude = 0;
    bool decoded = true;
    try {
      GeographicLib::DMS::DecodeLatLon(first, second, latitude, longitude);
    } catch (const GeographicLib::GeographicErr&) {
      decoded = false;
    }
    const bool in_range = decoded && std::fabs(longitude) <= 180;
    const std::optional<GeoPosition> position = ReadPlainPosition(text);
    ASSERT_EQ(position.has_value(), in_range) << text;
    if (position) {
      ++plain;
      ASSERT_EQ(std::bit_cast<uint64_t>(position->latitude),
                std::bit_cast<uint64_t>(latitude))
          << text;
      ASSERT_EQ(std::bit_cast<uint64_t>(position->longitude),
                std::bit_cast<uint64_t>(longitude))
          << text;
    }
    if (i % 64 == 0) {
      SCOPED_TRACE(text);
      ExpectSameReading(ReadPosition(text), ReadPositionByGrammar(text));
    }
  }
  // Most are in range, and some are not.
  EXPECT_GT(plain, kTexts / 10);
  EXPECT_LT(plain, kTexts);
}

// Anything but a plain decimal pair is the library's to read.
TEST(PositionTextTest, OnlyPlainDecimalsTakeThePlainPath) {
  for (const char* text : {"51.4775N 0.4614W",
                           "51:28:39,0",
                           "51d,0",
                           "+51.5,0",
                           "51.5,+0",
                           ".5,0",
                           "5.,0",
                           "1e2,0",
                           "0x1p3,0",
                           "51.5,0,1",
                           "1.2.3,0",
                           "--1,0",
                           "51.5,0W",
                           "91,0",
                           "0,180.5",
                           "-90.5,0",
                           "1 2 3",
                           "inf,0",
                           "nan,0",
                           "0 ,",
                           "51.5"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadPlainPosition(text).has_value());
    ExpectSameReading(ReadPosition(text), ReadPositionByGrammar(text));
  }
}

TEST(PositionTextTest, ReadsEachForm) {
  const struct {
    const char* text;
    double latitude;
    double east_longitude;
    const char* name;
  } kCases[] = {
      {"51.4775,-0.4614", 51.4775, -0.4614, "51.4775,-0.4614"},
      {"  51.4775 , -0.4614\t", 51.4775, -0.4614, "51.4775,-0.4614"},
      {"51.4775 -0.4614", 51.4775, -0.4614, "51.4775,-0.4614"},
      {"51.4775N 0.4614W", 51.4775, -0.4614, "51.4775,-0.4614"},
      {"0.4614W 51.4775N", 51.4775, -0.4614, "51.4775,-0.4614"},
      {"51.4775n,0.4614w", 51.4775, -0.4614, "51.4775,-0.4614"},
      {"51°28'39\"N 0°27'41\"W", 51 + 28 / 60.0 + 39 / 3600.0,
       -(27 / 60.0 + 41 / 3600.0), "51.4775,-0.4613889"},
      {"51:28:39N 0:27:41W", 51 + 28 / 60.0 + 39 / 3600.0,
       -(27 / 60.0 + 41 / 3600.0), "51.4775,-0.4613889"},
      {"51d28'39\"N,0d27'41\"W", 51 + 28 / 60.0 + 39 / 3600.0,
       -(27 / 60.0 + 41 / 3600.0), "51.4775,-0.4613889"},
      {"33°52′S 151°12′E", -(33 + 52 / 60.0), 151.2, "-33.866665,151.2"},
      {"-90,180", -90, 180, "-90,180"},
      {"90,-180", 90, -180, "90,-180"},
      {"-0,-0", 0, 0, "0,0"},
      {"0 0", 0, 0, "0,0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const PositionReading reading = ReadPosition(c.text);
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    EXPECT_EQ(reading.place.latitude, static_cast<float>(c.latitude));
    EXPECT_EQ(reading.place.longitude,
              0.0f - static_cast<float>(c.east_longitude));
    if (reading.place.latitude == 0) {
      EXPECT_FALSE(std::signbit(reading.place.latitude));
    }
    if (reading.place.longitude == 0) {
      EXPECT_FALSE(std::signbit(reading.place.longitude));
    }
    EXPECT_EQ(reading.place.number, 0);
    EXPECT_EQ(reading.place.kind, PlaceKind::kPosition);
    EXPECT_EQ(reading.place.name, c.name);
  }
}

TEST(PositionTextTest, RefusesMalformedAndOutOfRangePositions) {
  const std::string kGiveBoth =
      "give a latitude and a longitude, as 51.4775,-0.4614 or 51.4775N "
      "0.4614W";
  const struct {
    const char* text;
    std::string error;
  } kCases[] = {
      {"51.5", "'51.5' is not a position: " + kGiveBoth},
      {"51.4775-0.4614", "'51.4775-0.4614' is not a position: " + kGiveBoth},
      {"51.5,", "'51.5,' is not a position: " + kGiveBoth},
      {",0", "',0' is not a position: " + kGiveBoth},
      {"1,2,3", "'1,2,3' is not a position: " + kGiveBoth},
      {"51 28 39N 0 27 41W",
       "'51 28 39N 0 27 41W' is not a position: " + kGiveBoth},
      {"91,0", "'91,0' is not a position: latitude 91 not in -90..90"},
      {"-90.5S,0",
       "'-90.5S,0' is not a position: latitude -90.5S has both a sign and "
       "a hemisphere letter"},
      {"0,180.5",
       "'0,180.5' is not a position: longitude 180.5 not in "
       "-180..180"},
      {"0,-540", "'0,-540' is not a position: longitude -540 not in -180..180"},
      {"51x,0", "'51x,0' is not a position: latitude 51x has a stray 'x'"},
      {"51N,0N", "'51N,0N' is not a position: both 51N and 0N are latitudes"},
      {"4:60,0",
       "'4:60,0' is not a position: latitude 4:60 has 60 minutes; minutes "
       "and seconds are below 60"},
      {"1.2.3,0",
       "'1.2.3,0' is not a position: latitude 1.2.3 is not a number or "
       "degrees, minutes and seconds"},
      {"1e2,0", "'1e2,0' is not a position: latitude 1e2 not in -90..90"},
      {"nan,0", "'nan,0' is not a position: latitude nan is not a number"},
      {"0,inf", "'0,inf' is not a position: longitude inf is not a number"},
      {"LONDON2", "'LONDON2' is not a position: " + kGiveBoth},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadPosition(c.text).status.message(), c.error);
  }
}

// The faults the program's checks look for; an inexact result is none.
// The library's reasons quote the text they could not read: a byte of it
// that could drive a terminal must reach the message escaped.
TEST(PositionTextTest, TheLibrarysReasonIsEscaped) {
  const PositionReading reading = ReadPosition("ce\x03\xff\x1b[2J 1");
  ASSERT_FALSE(reading.status.ok());
  for (const char c : reading.status.message()) {
    EXPECT_TRUE(c >= 32 && c <= 126) << reading.status.message();
  }
  EXPECT_NE(reading.status.message().find("\\x03\\xFF\\x1B"), std::string::npos)
      << reading.status.message();
}

TEST(PositionTextTest, LeavesTheFloatingPointFlagsAlone) {
  const int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const char* text :
       {"nan,0", "0,-inf", "1e2,0", "0.1,0.2", "0,1000", "1e400,0", "1e-400,0",
        "1e-310,0.1", "51:28:39.1,0:27:41.3", "0.1N 4d0.1W", "4:60,0"}) {
    ReadPosition(text);
    EXPECT_EQ(std::fetestexcept(kFaults), 0) << text;
  }
}

// A position typed as the table lists a row is that row's stored singles,
// bit for bit, and is named as it is typed.
TEST(PositionTextTest, EveryRowsCsvPositionReadsBackToItsSingles) {
  const CityTable& table = FilledTable();
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const CityRecord row = table.Record(n);
    const std::string text = CsvPosition(row);
    SCOPED_TRACE(row.name + " " + text);
    ASSERT_TRUE(ReadPlainPosition(text).has_value());
    ExpectSameReading(ReadPosition(text), ReadPositionByGrammar(text));
    const PositionReading reading = ReadPosition(text);
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    EXPECT_EQ(std::bit_cast<uint32_t>(reading.place.latitude),
              std::bit_cast<uint32_t>(row.latitude));
    EXPECT_EQ(std::bit_cast<uint32_t>(reading.place.longitude),
              std::bit_cast<uint32_t>(row.longitude));
    EXPECT_EQ(reading.place.name, text);
    EXPECT_EQ(PositionName(row), text);
  }
}

TEST(PositionTextTest, APositionIsToldFromANumberOrName) {
  for (const char* text : {"51.5,0", " 51.5N 0W ", "-5", "5n", "#1.5",
                           "LONDON2", "0:27:41W", "##1"}) {
    EXPECT_TRUE(LooksLikePosition(text)) << text;
  }
  for (const char* text : {"", "  ", "LONDON", "new york", "#", "N,E",
                           "nan,inf", " 999 ", "#0", "007"}) {
    EXPECT_FALSE(LooksLikePosition(text)) << text;
  }
  // No row's name nor any of its prefixes, no row's number with or
  // without '#', is taken for a position.
  const CityTable& table = FilledTable();
  for (int16_t n = 1; n <= kCityCount; ++n) {
    const std::string_view name = table.names[static_cast<size_t>(n)];
    for (size_t length = 1; length <= name.size(); ++length) {
      EXPECT_FALSE(LooksLikePosition(name.substr(0, length))) << name;
    }
    EXPECT_FALSE(LooksLikePosition(std::to_string(n))) << n;
    EXPECT_FALSE(LooksLikePosition(" #" + std::to_string(n) + "\t")) << n;
  }
}

}  // namespace
}  // namespace airdist
