// --list and --airports on their own: what matches, and nothing at all
// (not even a header) with a message when nothing does.
#include "cli/list_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

struct Outcome {
  std::string out;
  std::vector<std::string> errors;
  int status;
};

template <typename Command>
Outcome RunOn(Command command) {
  Outcome run;
  StringOutput out;
  run.status =
      command([&run](const std::string& m) { run.errors.push_back(m); }, out);
  out.Flush();
  run.out = out.bytes();
  return run;
}

TEST(ListCommandTest, CitiesBeginningWithAText) {
  const CityTable& table = LoadBuiltInCities().table;
  const CityResolver resolver(table);
  const Outcome run = RunOn([&](const auto& error, OutputStream& out) {
    return RunList("lond", Format::kCsv, resolver, table, error, out);
  });
  EXPECT_EQ(run.status, kStatusDone);
  EXPECT_TRUE(run.errors.empty());
  EXPECT_NE(run.out.find(",LONDON,"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("PARIS"), std::string::npos) << run.out;
}

TEST(ListCommandTest, NothingMatchingWritesNothing) {
  const CityTable& table = LoadBuiltInCities().table;
  const CityResolver resolver(table);
  const Outcome cities = RunOn([&](const auto& error, OutputStream& out) {
    return RunList("QQQ", Format::kCsv, resolver, table, error, out);
  });
  EXPECT_EQ(cities.status, kStatusFailed);
  EXPECT_EQ(cities.out, "");
  EXPECT_EQ(cities.errors,
            std::vector<std::string>{"no city begins with 'QQQ'"});
  const Outcome airports = RunOn([](const auto& error, OutputStream& out) {
    return RunAirports("qqqqqq", Format::kJson, error, out);
  });
  EXPECT_EQ(airports.status, kStatusFailed);
  EXPECT_EQ(airports.out, "");
  EXPECT_EQ(airports.errors.size(), 1u);
}

TEST(ListCommandTest, AirportsByNameOrCity) {
  const Outcome run = RunOn([](const auto& error, OutputStream& out) {
    return RunAirports("heathrow", Format::kCsv, error, out);
  });
  EXPECT_EQ(run.status, kStatusDone);
  EXPECT_NE(run.out.find("LHR"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace airdist
