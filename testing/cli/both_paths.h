// The batch's two ways held to the same bytes: what the fast path writes
// against what the general path writes for the same arguments and input.
#ifndef AIRDIST_TESTING_CLI_BOTH_PATHS_H_
#define AIRDIST_TESTING_CLI_BOTH_PATHS_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/cli/command_line_run.h"

namespace airdist {

// Expects RunOnStrings of `args` on `input` to give the same status,
// standard error and standard output on BatchPath::kFast as on kGeneral;
// on output that differs, says the first line that does.
inline void ExpectBothPathsAlike(const std::vector<std::string>& args,
                                 const std::string& input) {
  const CommandLineRun fast = RunOnStrings(args, input, {}, BatchPath::kFast);
  const CommandLineRun general =
      RunOnStrings(args, input, {}, BatchPath::kGeneral);
  EXPECT_EQ(fast.status, general.status);
  EXPECT_EQ(fast.err, general.err);
  // Not EXPECT_EQ on megabytes: the first line that differs.
  const std::vector<std::string> fast_lines = Lines(fast.out);
  const std::vector<std::string> general_lines = Lines(general.out);
  ASSERT_EQ(fast_lines.size(), general_lines.size());
  for (size_t i = 0; i < fast_lines.size(); ++i) {
    ASSERT_EQ(fast_lines[i], general_lines[i]) << "line " << i;
  }
  EXPECT_EQ(fast.out, general.out);
}

// A format with a fast path and a count of decimals.
struct FormatAndDecimals {
  const char* format;
  int decimals;
};

// csv and json, each at 0 to 9 decimals.
inline std::vector<FormatAndDecimals> EveryFormatAndDecimals() {
  std::vector<FormatAndDecimals> cases;
  for (const char* format : {"csv", "json"}) {
    for (int decimals = 0; decimals <= 9; ++decimals) {
      cases.push_back({format, decimals});
    }
  }
  return cases;
}

// "csv_decimals_4": a name for a test of `cases`.
inline std::string NameOf(const FormatAndDecimals& cases) {
  return std::string(cases.format) + "_decimals_" +
         std::to_string(cases.decimals);
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_BOTH_PATHS_H_
