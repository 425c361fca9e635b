// Airports wherever the command line takes a place: by code against
// GeodSolve on their positions, as the same place their degrees are, and
// the table's names winning over codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "airports/airport_table.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

// The airport's position as a place text, east positive: the singles'
// exact decimals, so that GeodSolve and the program start from one point.
std::string Degrees(const Airport& a) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g %.9g", a.latitude, a.longitude);
  return text;
}

// GeodSolve -i on `lines`: per line the distance in km and both courses.
std::vector<std::vector<double>> GeodSolve(const std::string& lines) {
  char name[] = "/tmp/airports_geodXXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  FILE* file = fdopen(fd, "w");
  std::fputs(lines.c_str(), file);
  std::fclose(file);
  const std::string command =
      std::string("GeodSolve -i -p 6 <") + name + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::vector<std::vector<double>> rows;
  double azimuth1 = 0, azimuth2 = 0, meters = 0;
  while (pipe != nullptr &&
         std::fscanf(pipe, "%lf %lf %lf", &azimuth1, &azimuth2, &meters) == 3) {
    const auto course = [](double a) { return a < 0 ? a + 360 : a; };
    rows.push_back({meters / 1000, course(azimuth1), course(azimuth2)});
  }
  if (pipe != nullptr) pclose(pipe);
  std::remove(name);
  return rows;
}

TEST(AirportCommandTest, TheEllipsoidBetweenAirportsAgreesWithGeodSolve) {
  const AirportTable& table = BuiltInAirports();
  // Pairs spread over the whole table, a step prime to its size, by the
  // sign (a bare DET is DETROIT), the destinations by ICAO where they
  // have one.
  std::string batch, positions;
  int pairs = 0;
  for (int i = 0, j = table.Count() / 2; pairs < 400; ++pairs) {
    i = (i + 7919) % table.Count();
    j = (j + 104729) % table.Count();
    const Airport a = table.Record(i), b = table.Record(j);
    batch += "@" + std::string(a.Code()) + "," + "@" +
             (b.icao.empty() ? std::string(b.iata) : std::string(b.icao)) +
             "\n";
    positions += Degrees(a) + " " + Degrees(b) + "\n";
  }
  const CommandLineRun run =
      RunOnStrings({"--batch", "--model=wgs84", "--format=csv"}, batch);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  const std::vector<std::vector<double>> expected = GeodSolve(positions);
  ASSERT_EQ(lines.size(), static_cast<size_t>(pairs) + 1);
  ASSERT_EQ(expected.size(), static_cast<size_t>(pairs));
  for (int k = 0; k < pairs; ++k) {
    const std::vector<std::string> f = CsvFields(lines[k + 1]);
    ASSERT_EQ(f.size(), 13u) << lines[k + 1];
    SCOPED_TRACE(lines[k + 1]);
    // An airport has no row number.
    EXPECT_EQ(f[1], "");
    EXPECT_EQ(f[3], "");
    // Rounded to a tenth: within half a tenth, and a hair for GeodSolve's
    // own six places.
    EXPECT_NEAR(std::stod(f[8]), expected[k][0], 0.0501);
    // A course is ill-defined between antipodes; none here is.
    EXPECT_NEAR(std::stod(f[9]), expected[k][1], 0.0501);
    EXPECT_NEAR(std::stod(f[10]), expected[k][2], 0.0501);
  }
}

// An airport measures as its own degrees do, on both models, in a route,
// a batch and the direct problem.
TEST(AirportCommandTest, AnAirportIsThePlaceOfItsDegrees) {
  const AirportTable& table = BuiltInAirports();
  const Airport lhr = table.Record(table.Find("LHR"));
  const Airport syd = table.Record(table.Find("SYD"));
  const std::string lhr_at = Degrees(lhr), syd_at = Degrees(syd);
  const auto figures = [](const std::string& csv) {
    std::string all;
    for (const std::string& line : Lines(csv)) {
      const std::vector<std::string> f = CsvFields(line);
      for (size_t i = 4; i < f.size(); ++i) all += f[i] + ",";
      all += "\n";
    }
    return all;
  };
  for (const char* model : {"--model=sphere", "--model=wgs84"}) {
    SCOPED_TRACE(model);
    const CommandLineRun codes =
        RunOnStrings({"-fcsv", model, "LHR", "@SIN", "ysSY", "egll"});
    const CommandLineRun degrees = RunOnStrings(
        {"-fcsv", model, lhr_at, Degrees(table.Record(table.Find("SIN"))),
         syd_at, lhr_at});
    ASSERT_EQ(codes.status, 0) << codes.err;
    EXPECT_EQ(codes.err, "");
    EXPECT_EQ(figures(codes.out), figures(degrees.out));
    EXPECT_EQ(CsvFields(Lines(codes.out)[2])[3], "SYD");  // named by IATA
    const CommandLineRun batch = RunOnStrings(
        {"-b", "-fcsv", model}, "LHR,@SYD\n" + lhr_at + "," + syd_at + "\n");
    ASSERT_EQ(Lines(batch.out).size(), 3u);
    const auto tail = [](const std::string& line) {
      const std::vector<std::string> f = CsvFields(line);
      return std::vector<std::string>(f.begin() + 5, f.end());
    };
    EXPECT_EQ(tail(Lines(batch.out)[1]), tail(Lines(batch.out)[2]));
    const CommandLineRun direct =
        RunOnStrings({"-fcsv", model, "--direct", "lhr", "90", "100"});
    const CommandLineRun direct_at =
        RunOnStrings({"-fcsv", model, "--direct", lhr_at, "90", "100"});
    ASSERT_EQ(direct.status, 0) << direct.err;
    EXPECT_EQ(CsvFields(Lines(direct.out)[1])[1], "LHR");
    const auto after_name = [](const std::string& csv) {
      const std::vector<std::string> f = CsvFields(Lines(csv)[1]);
      return std::vector<std::string>(f.begin() + 2, f.end());
    };
    EXPECT_EQ(after_name(direct.out), after_name(direct_at.out));
  }
}

TEST(AirportCommandTest, TableNamesWinOverCodesAndTheSignReachesAny) {
  struct Case {
    std::vector<std::string> args;
    std::string origin;  // the csv's origin column
    std::string number;  // and its number column
  } const cases[] = {
      {{"LOS", "PARIS"}, "LOS ANGELES", "169"},
      {{"@LOS", "PARIS"}, "LOS", ""},
      {{"los angeles", "PARIS"}, "LOS ANGELES", "169"},
      {{"@can", "PARIS"}, "CAN", ""},
      {{"lhr", "PARIS"}, "LHR", ""},
      {{"KJFK", "PARIS"}, "JFK", ""},
      {{"@KJFK", "PARIS"}, "JFK", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-fcsv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandLineRun run = RunOnStrings(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> f = RecordFields(run.out);
    EXPECT_EQ(f[1], c.origin) << c.args[0];
    EXPECT_EQ(f[0], c.number) << c.args[0];
  }
}

// A beginning of several names stays theirs: the message as it was.
TEST(AirportCommandTest, AnAmbiguousBeginningIsNoCode) {
  const CommandLineRun run = RunOnStrings({"CAN", "PARIS"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "airdist: 'CAN' matches 2 cities: 57 CANBERRA, 58 CANTON; give a "
            "number\n");
}

TEST(AirportCommandTest, TextAndJsonNameTheAirportAndItsCity) {
  const CommandLineRun text = RunOnStrings({"JFK", "@LOS"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(Lines(text.out)[0],
            "THE DISTANCE FROM JFK (John F. Kennedy International Airport, "
            "New York City) TO LOS (Murtala Muhammed International Airport, "
            "Lagos) IS:");
  const CommandLineRun json = RunOnStrings({"-fjson", "LHR", "PARIS"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.rfind(
                R"({"origin":{"number":null,"name":"LHR","latitude":51.469604,)"
                R"("longitude":-0.453566,"iata":"LHR","icao":"EGLL",)"
                R"("airport":"London Heathrow Airport","city":"London",)"
                R"("country":"GB","kind":"airport"},)"
                R"("destination":{"number":218,)",
                0),
            0u)
      << json.out;
}

TEST(AirportCommandTest, TheMapAndGeoJsonNameAnAirportByItsCode) {
  const CommandLineRun svg = RunOnStrings({"-fsvg", "LHR", "@SIN"});
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_NE(svg.out.find(">LHR</text>"), std::string::npos);
  EXPECT_NE(svg.out.find(">SIN</text>"), std::string::npos);
  EXPECT_EQ(svg.out.find("Heathrow"), std::string::npos);
  const CommandLineRun geojson = RunOnStrings({"-fgeojson", "LHR", "@SIN"});
  ASSERT_EQ(geojson.status, 0) << geojson.err;
  EXPECT_NE(geojson.out.find(R"("properties":{"number":null,"name":"LHR"})"),
            std::string::npos);
}

TEST(AirportCommandTest, MissesOfTheSignAreNamedWithStatusOne) {
  const CommandLineRun run = RunOnStrings({"@XQX", "PARIS"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("airdist: no airport code '@XQX'", 0), 0u) << run.err;
  const CommandLineRun batch = RunOnStrings({"-b", "-fcsv"}, "@XQX,PARIS\n");
  EXPECT_EQ(batch.status, 1);
  EXPECT_NE(CsvFields(Lines(batch.out)[1]).back().find("no airport code"),
            std::string::npos);
}

}  // namespace
}  // namespace airdist
