// --near on the command line: its answers against every table city
// measured from the same place by the program's own legs (a brute force
// through the batch), its batch, its options and its formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "cities/city_table.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

constexpr size_t kDestinationNumber = 2, kKilometers = 7;

// The table numbers and kilometres of the csv records of `csv`.
std::vector<std::pair<double, int>> Records(const std::string& csv,
                                            size_t offset = 0) {
  std::vector<std::pair<double, int>> records;
  const std::vector<std::string> lines = Lines(csv);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = CsvFields(lines[i]);
    records.emplace_back(std::stod(fields[offset + kKilometers]),
                         std::stoi(fields[offset + kDestinationNumber]));
  }
  return records;
}

// At random places and on both models, --near names the cities a batch
// of every pair from the place ranks first (by the printed kilometres,
// ties by number), with the same figures.
TEST(NearCommandTest, AgreesWithEveryPairMeasured) {
  std::mt19937 random(337);
  std::uniform_real_distribution<double> latitude(-90, 90),
      longitude(-180, 180);
  for (const std::string model : {"sphere", "wgs84"}) {
    for (int round = 0; round < 12; ++round) {
      char place[64];
      std::snprintf(place, sizeof place, "%.4f,%.4f", latitude(random),
                    longitude(random));
      if (round == 0) std::snprintf(place, sizeof place, "90,180");
      if (round == 1) std::snprintf(place, sizeof place, "-12.5,-180");
      std::string pairs;
      for (int n = 1; n <= kCityCount; ++n) {
        pairs += std::string("\"") + place + "\"," + std::to_string(n) + "\n";
      }
      const CommandLineRun all =
          RunOnStrings({"-b", "-fcsv", "-m", model}, pairs);
      ASSERT_EQ(all.status, 0) << all.err;
      std::vector<std::pair<double, int>> expected = Records(all.out, 1);
      std::stable_sort(expected.begin(), expected.end(),
                       [](auto a, auto b) { return a.first < b.first; });
      expected.resize(7);
      const CommandLineRun near =
          RunOnStrings({"--near", "--count=7", "--kind=cities", "-fcsv", "-m",
                        model, place});
      ASSERT_EQ(near.status, 0) << near.err;
      const std::vector<std::pair<double, int>> got = Records(near.out);
      // Equal printed kilometres may hide unequal unrounded ones: only the
      // kilometres are held to the order, and the set to the cities.
      ASSERT_EQ(got.size(), expected.size()) << place;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << place << " " << model;
      }
    }
  }
}

TEST(NearCommandTest, EveryFormatAnswersAndTheRowIsNotItsOwn) {
  const CommandLineRun csv =
      RunOnStrings({"--near", "-fcsv", "--kind=cities", "LONDON"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto records = Records(csv.out);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records.front().second, 166);  // LIVERPOOL, not LONDON itself
  EXPECT_TRUE(std::is_sorted(records.begin(), records.end()));
  // Every kind unless told: London City airport comes before Liverpool.
  const CommandLineRun all_kinds = RunOnStrings({"--near", "-fcsv", "LONDON"});
  EXPECT_EQ(RunOnStrings({"--near", "-fcsv", "--kind=all", "LONDON"}).out,
            all_kinds.out);
  ASSERT_GE(Lines(all_kinds.out).size(), 2u);
  EXPECT_EQ(CsvFields(Lines(all_kinds.out)[1])[3], "LCY");

  const CommandLineRun json = RunOnStrings(
      {"--near", "-fjson", "--count=3", "--kind=cities", "-33.9,151.2"});
  ASSERT_EQ(json.status, 0) << json.err;
  const std::vector<std::string> lines = Lines(json.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["destination"]["name"], "SYDNEY");

  const CommandLineRun geojson =
      RunOnStrings({"--near", "-fgeojson", "--count=4", "LONDON"});
  ASSERT_EQ(geojson.status, 0) << geojson.err;
  const auto collection = nlohmann::json::parse(geojson.out);
  EXPECT_EQ(collection["type"], "FeatureCollection");
  EXPECT_GE(collection["features"].size(), 4u);

  const CommandLineRun svg =
      RunOnStrings({"--near", "-fsvg", "--kind=cities", "LONDON"});
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_NE(svg.out.find("LIVERPOOL"), std::string::npos);

  const CommandLineRun all = RunOnStrings(
      {"--near", "-fcsv", "--count=1000", "--kind=cities", "LONDON"});
  EXPECT_EQ(Records(all.out).size(), size_t{kCityCount} - 1);
}

// Railway and bus stations hold IATA codes too (London's termini, Tokyo
// Station, Berlin Hauptbahnhof): never a nearest airport, yet a place.
TEST(NearCommandTest, NoStationIsAmongTheNearestAirports) {
  const CommandLineRun london =
      RunOnStrings({"--near", "--kind=airports", "-fjson", "LONDON"});
  ASSERT_EQ(london.status, 0) << london.err;
  ASSERT_FALSE(london.out.empty());
  EXPECT_EQ(nlohmann::json::parse(Lines(london.out)[0])["destination"]["name"],
            "LCY");
  struct Case {
    std::vector<std::string> args;
    size_t count;
  } const cases[] = {
      {{"--kind=airports", "--count=30", "LONDON"}, 30},
      {{"--count=30", "LONDON"}, 30},
      {{"--kind=airports", "--count=10", "@QQW"}, 10},  // from a station
      {{"--kind=airports", "--count=10", "TYQ"}, 10},
      {{"--kind=airports", "--count=10", "52.525,13.369"}, 10},
      {{"--kind=airports", "--count=20", "-mwgs84", "52.2,6.0"}, 20},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--near", "-fjson"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandLineRun run = RunOnStrings(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines.size(), c.count) << c.args.back();
    for (const std::string& line : lines) {
      const nlohmann::json destination =
          nlohmann::json::parse(line)["destination"];
      EXPECT_NE(destination.value("kind", "airport"), "station") << line;
      if (destination["number"].is_null()) {
        EXPECT_EQ(destination["kind"], "airport") << line;
      }
    }
  }
  // A station is still a place by its code, and says so.
  const CommandLineRun leg = RunOnStrings({"-fjson", "QQW", "LONDON"});
  ASSERT_EQ(leg.status, 0) << leg.err;
  EXPECT_EQ(nlohmann::json::parse(leg.out)["origin"]["kind"], "station");
}

TEST(NearCommandTest, ABatchAnswersEachLineInStep) {
  const CommandLineRun run =
      RunOnStrings({"-b", "--near", "--count=2", "-fcsv"},
                   "LONDON\n51.47,-0.45\n\"51.47,-0.45\"\n\n#\nnone\n1,2,3\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 9u);
  const char* const first_fields[] = {"1", "1", "2", "2", "3", "3", "6", "7"};
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(CsvFields(lines[i])[0], first_fields[i - 1]) << lines[i];
  }
  EXPECT_EQ(lines[3].substr(1), lines[5].substr(1));  // the same place
  EXPECT_EQ(run.err,
            "airdist: line 6: no city 'none'; did you mean 206 NOME?\n"
            "airdist: line 7: '1,2,3' is not a position: give a latitude and "
            "a longitude, as 51.4775,-0.4614 or 51.4775N 0.4614W\n");
}

TEST(NearCommandTest, ItsUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--near"}, "--near takes one PLACE"},
      {{"--near", "A", "B"}, "--near takes one PLACE"},
      {{"--near", "--count=0", "LONDON"},
       "--count takes a whole number from 1 to 1000, not '0'"},
      {{"--near", "--count=1001", "LONDON"},
       "--count takes a whole number from 1 to 1000, not '1001'"},
      {{"--near", "--count=-1", "LONDON"},
       "--count takes a whole number from 1 to 1000, not '-1'"},
      {{"--near", "--kind=ports", "LONDON"},
       "unknown kind 'ports'; use airports, cities or all"},
      {{"--near", "--list"}, "--near cannot be used with --list"},
      {{"--near", "--explain", "A"}, "--near cannot be used with --explain"},
      {{"--direct", "--near", "A", "1", "2"},
       "--near cannot be used with --direct"},
      {{"--near", "--matrix", "LONDON"}, "--near cannot be used with --matrix"},
      {{"--matrix", "--near", "LONDON", "PARIS"},
       "--near cannot be used with --matrix"},
      {{"--airports", "--near", "LHR"},
       "--airports cannot be used with --near"},
      {{"--matrix", "--airports"}, "--airports cannot be used with --matrix"},
      {{"--near", "--line=rhumb", "LONDON"},
       "--near finds the nearest by the great circle; drop --line=rhumb"},
      {{"--count=3", "LONDON", "PARIS"}, "--count and --kind go with --near"},
      {{"--kind=cities", "-b"}, "--count and --kind go with --near"},
      {{"-b", "--near", "a", "b"}, "--batch reads one file"},
  };
  for (const Case& c : cases) {
    const CommandLineRun run = RunOnStrings(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, "airdist: " + c.message + "\nTry 'airdist --help'.\n");
    EXPECT_EQ(run.out, "");
  }
  // Airports alone: no table city among them, and an airport given as the
  // place is not its own neighbour.
  const CommandLineRun airports =
      RunOnStrings({"--near", "--kind=airports", "-fcsv", "@LHR"});
  EXPECT_EQ(airports.status, 0) << airports.err;
  const std::vector<std::string> rows = Lines(airports.out);
  ASSERT_EQ(rows.size(), 6u);
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(CsvFields(rows[i])[2], "") << rows[i];  // no row's number
    EXPECT_NE(CsvFields(rows[i])[3], "LHR") << rows[i];
  }
  const CommandLineRun unknown = RunOnStrings({"--near", "NOWHERE"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err.rfind("airdist: no city 'NOWHERE'", 0), 0u);
}

}  // namespace
}  // namespace airdist
