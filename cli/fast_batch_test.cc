// The batch's fast path (BatchPath::kFast) against the general one, byte
// for byte: standard output, standard error and the status, on every pair
// of the table by number, by name and by position at every count of
// decimals, and on lines at the edges of what the fast path takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/city_table.h"
#include "testing/cli/both_paths.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

// Every ordered pair of the table's rows, each row written by `place`.
template <typename Place>
std::string EveryPair(Place place) {
  const CityTable& table = LoadBuiltInCities().table;
  std::vector<std::string> places;
  for (int16_t n = 1; n <= kCityCount; ++n) places.push_back(place(table, n));
  std::string input;
  for (const std::string& origin : places) {
    for (const std::string& destination : places) {
      input += origin + ',' + destination + '\n';
    }
  }
  return input;
}

using Case = FormatAndDecimals;

class EveryTablePair : public testing::TestWithParam<Case> {
 protected:
  std::vector<std::string> Args() const {
    return {"--batch", std::string("--format=") + GetParam().format,
            "--decimals=" + std::to_string(GetParam().decimals)};
  }
};

TEST_P(EveryTablePair, ByNumberAsTheGeneralPath) {
  ExpectBothPathsAlike(Args(), EveryPair([](const CityTable&, int16_t n) {
                         return std::to_string(n);
                       }));
}

TEST_P(EveryTablePair, ByNameAsTheGeneralPath) {
  ExpectBothPathsAlike(Args(), EveryPair([](const CityTable& table, int16_t n) {
                         return std::string(table.names[n]);
                       }));
}

// Each row as its position, by hemisphere letters (no comma inside): the
// singles' shortest decimals, west positive as stored.
TEST_P(EveryTablePair, ByPositionAsTheGeneralPath) {
  ExpectBothPathsAlike(Args(), EveryPair([](const CityTable& table, int16_t n) {
                         const GeoPosition p = table.Record(n).Position();
                         char text[64];
                         std::snprintf(
                             text, sizeof text, "%.9g%c %.9g%c",
                             p.latitude < 0 ? -p.latitude : p.latitude,
                             p.latitude < 0 ? 'S' : 'N',
                             p.longitude < 0 ? -p.longitude : p.longitude,
                             p.longitude < 0 ? 'W' : 'E');
                         return std::string(text);
                       }));
}

// Each row as its position in decimal degrees, quoted as one CSV field, as
// --list writes the singles.
TEST_P(EveryTablePair, ByQuotedPositionAsTheGeneralPath) {
  ExpectBothPathsAlike(Args(), EveryPair([](const CityTable& table, int16_t n) {
                         const GeoPosition p = table.Record(n).Position();
                         char text[64];
                         std::snprintf(text, sizeof text, "\"%.9g,%.9g\"",
                                       p.latitude, p.longitude);
                         return std::string(text);
                       }));
}

INSTANTIATE_TEST_SUITE_P(CsvAndJson, EveryTablePair,
                         testing::ValuesIn(EveryFormatAndDecimals()),
                         [](const testing::TestParamInfo<Case>& param_info) {
                           return NameOf(param_info.param);
                         });

// Lines at the edges of the fast path's gate, each taken or left whole,
// and every other option that must leave it to the general path.
TEST(FastBatch, EdgeLinesAsTheGeneralPath) {
  const std::string lines =
      "LONDON,PARIS\n"
      "  london , paris\t\n"
      "\tLOND,PAR\n"
      "#167,1\n"
      "167,#1\n"
      "1,1\n"
      "NEW,LONDON\n"
      "nowhere,PARIS\n"
      "1,2,3\n"
      "1,2,\n"
      "1,,2\n"
      ",\n"
      "1\n"
      "\n"
      "# a comment,1\n"
      "\"LONDON\",PARIS\n"
      "\"51.5,0\",PARIS\n"
      " \"51.5,0\" , \"PARIS\" \n"
      "\"LON\"\"DON\",PARIS\n"
      "\"51.5,\n0\",PARIS\n"
      "\"LONDON\n\",PARIS\n"
      "\"LONDON,PARIS\n"
      "LONDON\",PARIS\n"
      "90N 0E,90S 0E\n"
      "90N 0E,90N 0E\n"
      "0N 180E,0N 179.9W\n"
      "0N 180W,0N 180E\n"
      "51.4775N 0.4614W,LONDON\n"
      "51.5N 0.1W,51.5N 0.1W\n"
      "51.5N 0.1W,51.5N 0.1001W\n"
      "-0N 0E,0S 0W\n"
      "95N 0E,LONDON\n"
      "51:30:00N 0:7:30W,TOKYO\n"
      "1e1N 2E,3,\n"
      "LONDON,PARIS,TOKYO,SYDNEY\n"
      "LONDON,PARIS";
  for (const char* format : {"--format=csv", "--format=json", "--format=text",
                             "--format=geojson", "--format=svg"}) {
    for (const std::vector<std::string>& more :
         std::vector<std::vector<std::string>>{{},
                                               {"--decimals=0"},
                                               {"--decimals=9"},
                                               {"--model=wgs84"},
                                               {"--points=3"},
                                               {"--step=500"}}) {
      std::vector<std::string> args = {"--batch", format};
      args.insert(args.end(), more.begin(), more.end());
      SCOPED_TRACE(format + (more.empty() ? "" : " " + more[0]));
      ExpectBothPathsAlike(args, lines);
    }
  }
}

// A row in the sink's room and a bad line's written by Write, in turn,
// and a byte-order mark and CR LF line ends.
TEST(FastBatch, RowsInPlaceAndWrittenRowsKeepTheirOrder) {
  const std::string input =
      "\xEF\xBB\xBF"
      "1,2\r\nnowhere,3\r\n4,5\r\n";
  for (const char* format : {"--format=csv", "--format=json"}) {
    ExpectBothPathsAlike({"--batch", format}, input);
    const CommandLineRun run = RunOnStrings({"--batch", format}, input);
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(Lines(run.out).size(),
              std::string(format) == "--format=csv" ? 4u : 3u);
  }
}

// Output that fails part way through a batch of fast rows: the same bytes
// kept, the same report.
TEST(FastBatch, AFailingOutputFailsAlike) {
  std::string input;
  for (int i = 0; i < 2000; ++i) input += "1,2\n";
  for (const BatchPath path : {BatchPath::kFast, BatchPath::kGeneral}) {
    StringInput in(input);
    StringOutput out(10000, "No space left on device");
    StringOutput err;
    StringFiles files;
    CommandLineIo io{in, out, err, files};
    EXPECT_EQ(RunCommandLine({"--batch", "--format=csv"}, io,
                             MessageCharset::kAscii, path),
              1);
    EXPECT_EQ(err.bytes(),
              "airdist: cannot write standard output: No space left on "
              "device\n");
    EXPECT_LE(out.bytes().size(), 10000u);
    EXPECT_EQ(out.bytes().substr(0, 20), "line,origin_number,o");
  }
}

}  // namespace
}  // namespace airdist
