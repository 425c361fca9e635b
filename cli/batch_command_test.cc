// The batch on its own: records in step with the input, a bad record's
// error record in its place, and the same bytes whichever way its common
// lines take.
#include "cli/batch_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distance/sphere.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

// `errors` holds the messages as RunBatch hands them over, in order, without the "airdist: " that
// the command puts before them.
struct Outcome {
  std::string out;
  std::vector<std::string> errors;
  int status;
};

// BatchTools keeps references to the table, resolver, meter and place reader, so these locals must
// outlive the call to RunBatch. Both paths get the same tools; only `path` differs.
Outcome RunOn(const std::vector<std::string>& args, const std::string& input,
              BatchPath path) {
  const Options options = ParseOptions(args).options;
  const CityTable& table = LoadBuiltInCities().table;
  const AngleConstants angles = ComputeAngleConstants();
  const CityResolver resolver(table);
  const LegMeter meter(table, angles, options.model, 0, 0, options.decimals);
  PlaceReader places(table, resolver);
  Outcome run;
  const BatchTools tools{
      table,
      resolver,
      meter,
      LegLayout{false, false, false, options.decimals, options.units, false},
      places,
      [&run](const std::string& m) { run.errors.push_back(m); },
      path};
  StringInput in(input);
  StringOutput out;
  run.status = RunBatch(options, tools, in, out, "standard input");
  // RunBatch makes no flush of its own after the writer's End, so one is made here before the
  // bytes are taken.
  out.Flush();
  run.out = out.bytes();
  return run;
}

const char kMixed[] =
    "LONDON,PARIS\n"
    "\n"
    "# a comment\n"
    "nowhere,PARIS\n"
    "1,2\n"
    "\"51.5,0\",\"48.85,2.35\"\n"
    "TOKYO,SYDNEY,LONDON\n"
    "1\n"
    "337,1\n";

TEST(BatchCommandTest, ABadRecordIsAnErrorRecordInItsPlace) {
  const Outcome run =
      RunOn({"--batch", "--format=csv"}, kMixed, BatchPath::kFast);
  EXPECT_EQ(run.status, kStatusFailed);
  ASSERT_EQ(run.errors.size(), 2u);
  // rfind with position 0 can match only at the start, which makes it a test for a prefix.
  EXPECT_EQ(run.errors[0].rfind("line 4: ", 0), 0u) << run.errors[0];
  EXPECT_EQ(run.errors[1].rfind("line 8: ", 0), 0u) << run.errors[1];
  // A header, then one record a leg, a route's total and a bad line, each
  // led by its input line's number.
  std::vector<std::string> leads;
  size_t start = run.out.find('\n') + 1;
  while (start < run.out.size()) {
    const size_t end = run.out.find('\n', start);
    leads.push_back(run.out.substr(start, run.out.find(',', start) - start));
    start = end + 1;
  }
  EXPECT_EQ(leads, (std::vector<std::string>{"1", "4", "5", "6", "7", "7", "7",
                                             "8", "9"}));
}

// A line that FastBatch turns down goes to the general writer in the middle of the run, so the
// mixed input also checks that the two keep their records in order on one stream. Where FastBatch
// does not cover the options, both runs take the general way.
TEST(BatchCommandTest, BothWaysWriteTheSameBytes) {
  for (const std::string format : {"csv", "json", "text"}) {
    for (const std::string decimals : {"0", "1", "4", "9"}) {
      const std::vector<std::string> args = {"--batch", "--format=" + format,
                                             "--decimals=" + decimals};
      const Outcome fast = RunOn(args, kMixed, BatchPath::kFast);
      const Outcome general = RunOn(args, kMixed, BatchPath::kGeneral);
      EXPECT_EQ(fast.out, general.out) << format << " " << decimals;
      EXPECT_EQ(fast.errors, general.errors) << format << " " << decimals;
      EXPECT_EQ(fast.status, general.status) << format << " " << decimals;
    }
  }
}

// The status starts as done, and only a bad record or a failed read changes it.
TEST(BatchCommandTest, AGoodBatchIsDone) {
  const Outcome run =
      RunOn({"--batch", "--format=csv"}, "1,2\n2,3\n", BatchPath::kFast);
  EXPECT_EQ(run.status, kStatusDone);
  EXPECT_TRUE(run.errors.empty());
}

}  // namespace
}  // namespace airdist
