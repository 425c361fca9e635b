// The scan alone: the operands as given and in order, negative numbers
// kept as operands, the first bad option ending it, and what it saw.
#include "cli/argument_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace airdist {
namespace {

using Args = std::vector<std::string>;

// The scan hides the '-' from getopt_long by passing a pointer one character further on, so "-90"
// is read as "90", and puts it back when the operands are collected. "-.5" takes the branch for a
// point after the sign, and --direct in between shows that real options are still read.
TEST(ScanArgumentsTest, NegativeNumbersAreOperandsWithTheirSign) {
  const Scan scan =
      ScanArguments({"-33.9,151.2", "--direct", "-90", "-.5", "-0"});
  ASSERT_TRUE(scan.status.ok()) << scan.status.message();
  EXPECT_EQ(scan.operands, (Args{"-33.9,151.2", "-90", "-.5", "-0"}));
  EXPECT_TRUE(scan.seen.direct);
}

// getopt_long moves "A" and "B" behind the options and steps over "--" itself, so the operands
// start at "A" and no "--" is among them.
TEST(ScanArgumentsTest, OperandsAroundOptionsKeepTheirOrder) {
  const Scan scan = ScanArguments({"A", "-fcsv", "B", "--", "--help", "-x"});
  ASSERT_TRUE(scan.status.ok()) << scan.status.message();
  EXPECT_EQ(scan.operands, (Args{"A", "B", "--help", "-x"}));
  EXPECT_EQ(scan.options.format, Format::kCsv);
  EXPECT_EQ(scan.seen.format, Format::kCsv);
  EXPECT_EQ(scan.asked, Mode::kRoute);  // --help after "--" is an operand
}

// The message names --points because the scan returns there and never reaches --bogus. "A" is
// missing too: operands are collected only after the option loop has run to its end.
TEST(ScanArgumentsTest, StopsAtTheFirstBadOption) {
  const Scan scan = ScanArguments({"A", "--points=1", "--bogus", "B"});
  EXPECT_EQ(scan.status.kind(), StatusKind::kUsage);
  EXPECT_EQ(scan.status.message(), "--points takes a whole number from 2 to " +
                                       std::to_string(kMostPoints) +
                                       ", not '1'");
  EXPECT_TRUE(scan.operands.empty());
}

// `asked` changes only while it is still kRoute, so a later request cannot replace the first. In
// "-bh" the b takes no value, which leaves h to be read as an option of its own.
TEST(ScanArgumentsTest, TheFirstOfHelpAndVersionIsAskedFor) {
  EXPECT_EQ(ScanArguments({"--version", "-h", "A"}).asked, Mode::kVersion);
  EXPECT_EQ(ScanArguments({"-bh", "-V"}).asked, Mode::kHelp);
  // Asked for, and still a bad option after it ends the scan.
  const Scan bad = ScanArguments({"--help", "--model=flat"});
  EXPECT_EQ(bad.asked, Mode::kHelp);
  EXPECT_EQ(bad.status.message(), "unknown model 'flat'; use sphere or wgs84");
}

// An optional argument is taken only from the same element, after '='. For "--list LON" optarg is
// null, so the prefix stays empty and LON is left as an operand.
TEST(ScanArgumentsTest, AValueOnlyWithEqualsElseAnOperand) {
  const Scan joined = ScanArguments({"--batch=cities.txt"});
  ASSERT_TRUE(joined.status.ok());
  EXPECT_TRUE(joined.value_given);
  EXPECT_EQ(joined.options.file, "cities.txt");
  EXPECT_TRUE(joined.operands.empty());

  const Scan apart = ScanArguments({"--list", "LON"});
  ASSERT_TRUE(apart.status.ok());
  EXPECT_FALSE(apart.value_given);
  EXPECT_TRUE(apart.seen.list);
  EXPECT_EQ(apart.options.prefix, "");
  EXPECT_EQ(apart.operands, (Args{"LON"}));
}

// Each --line sets seen.rhumb afresh, so the second one clears it while line_given stays true.
TEST(ScanArgumentsTest, TheLastOfARepeatedValueIsSeen) {
  const Scan scan =
      ScanArguments({"--line=rhumb", "--line=great-circle", "--points=9",
                     "--step=0.16mi", "--units=km,mi", "--explain"});
  ASSERT_TRUE(scan.status.ok()) << scan.status.message();
  EXPECT_FALSE(scan.seen.rhumb);
  EXPECT_TRUE(scan.options.line_given);
  EXPECT_TRUE(scan.seen.points);
  EXPECT_TRUE(scan.seen.step);
  // The step keeps the unit it was written in: 0.16 miles, not about 0.257 kilometres.
  EXPECT_EQ(scan.step.unit, LengthUnit::kStatuteMiles);
  EXPECT_DOUBLE_EQ(static_cast<double>(scan.step.value), 0.16);
  EXPECT_EQ(scan.seen.units, 2u);
  EXPECT_TRUE(scan.seen.explain);
  EXPECT_FALSE(scan.seen.model);
}

// getopt_long keeps its position in the global optind. Without the reset, the second scan would
// start where the first ended, beyond "-m wgs84", and miss the model.
TEST(ScanArgumentsTest, ScansTheSameTwiceInARow) {
  const Args args = {"-m", "wgs84", "A", "-90,0"};
  const Scan first = ScanArguments(args);
  const Scan second = ScanArguments(args);
  ASSERT_TRUE(second.status.ok()) << second.status.message();
  EXPECT_EQ(second.operands, first.operands);
  EXPECT_EQ(second.operands, (Args{"A", "-90,0"}));
  EXPECT_TRUE(second.seen.model);
  EXPECT_EQ(second.options.model, Model::kWgs84);
}

}  // namespace
}  // namespace airdist
