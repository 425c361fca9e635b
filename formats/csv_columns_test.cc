// The csv format's columns: the header row of each layout, and a row
// written in place field by field the same as one appended.
#include "formats/csv_columns.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "places/unit_words.h"

namespace airdist {
namespace {

UnitChoice Units(const char* text) {
  const UnitsReading reading = ReadUnits(text);
  EXPECT_TRUE(reading.status.ok()) << text;
  return reading.units;
}

TEST(CsvColumnsTest, TheHeaderOfEachLayout) {
  const struct {
    bool lines, points;
    const char* units;
    bool track;
    const char* header;
  } kCases[] = {
      {false, false, "mi,nmi,km", false,
       "origin_number,origin,destination_number,destination,arc_degrees,"
       "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
       "model\n"},
      {true, false, "mi,nmi,km", false,
       "line,origin_number,origin,destination_number,destination,arc_degrees,"
       "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
       "model,error\n"},
      {false, true, "nmi", true,
       "origin_number,origin,destination_number,destination,arc_degrees,"
       "nautical_miles,initial_course,final_course,model,track,point,"
       "latitude,longitude,point_nautical_miles\n"},
      {false, true, "km,mi", false,
       "origin_number,origin,destination_number,destination,arc_degrees,"
       "kilometers,statute_miles,initial_course,final_course,model,point,"
       "latitude,longitude,point_kilometers\n"},
      {true, true, "mi,nmi,km", true,
       "line,origin_number,origin,destination_number,destination,arc_degrees,"
       "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
       "model,track,point,latitude,longitude,point_kilometers,error\n"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CsvHeader(c.lines, c.points, Units(c.units), c.track), c.header)
        << c.units;
  }
  EXPECT_EQ(CsvHeader(false, false, UnitChoice(), false),
            CsvHeader(false, false, Units("mi,nmi,km"), false));
}

// Each column's place in the list as its field, both ways, for every
// layout: the two walks skip and separate the same columns, all of them
// in a batch with points and the line named, the distances but the
// first with one unit chosen.
TEST(CsvColumnsTest, ARowInPlaceIsTheRowAppended) {
  for (int layout = 0; layout < 16; ++layout) {
    const bool lines = layout & 1, points = layout & 2, track = layout & 4;
    const size_t units = layout & 8 ? 1 : 3;
    Text appended;
    AppendRow(
        lines, points, units, track,
        [](Column column, Text& line) {
          line += std::to_string(static_cast<int>(column));
        },
        appended);
    char room[256];
    char* const end = WriteRow(
        lines, points, units, track,
        [](auto column, char* out) {
          const std::string text = std::to_string(static_cast<int>(column()));
          for (const char c : text) *out++ = c;
          return out;
        },
        room);
    EXPECT_EQ(std::string(room, end), appended) << layout;
    if (layout == 7) {
      EXPECT_EQ(appended, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n");
    }
    if (layout == 8) {
      EXPECT_EQ(appended, "1,2,3,4,5,6,9,10,11\n");
    }
  }
}

}  // namespace
}  // namespace airdist
