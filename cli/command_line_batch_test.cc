// The command line in-process on string-backed streams: the batch, with
// good and bad lines, its line ends, its file and every failure's status.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "testing/cli/command_line_cases.h"
#include "testing/cli/command_line_run.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

TEST(BatchTest, GoodAndBadLinesInInputOrder) {
  const std::string input =
      "LONDON,PARIS\r\n"            // CR LF
      "\n"                          // empty: skipped
      "   \t\r\n"                   // blanks: skipped
      "# a comment,with a comma\n"  // skipped
      "  # indented comment\n"
      " new york jfk , 167 \n"
      "NEW,X\n"  // two bad cities: one message, one record
      "LONDON\n"
      "LONDON,PARIS,ROME\n"  // a route: its legs and its total
      ",PARIS\n"
      "251,252";  // no LF at the end
  const CommandLineRun run = RunOnStrings({"--batch", "--format=csv"}, input);
  const std::string kNewMatches =
      "'NEW' matches 8 cities: 197 NEW BEDFORD, 198 NEW DELHI "
      "(28.6167,77.2167), 199 NEW DELHI (28.6333,77.2), 200 NEW HAVEN, 201 NEW "
      "ORLEANS, 202 NEW YORK JFK, 203 NEW YORK "
      "LGA, 204 NEWARK; give a number";
  EXPECT_EQ(
      run.out,
      kBatchCsvHeader +
          "1,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
          "sphere,\n"
          "6,202,NEW YORK JFK,167,LONDON,50.0829,3461.4,3007.9,5569.4,51.2,"
          "108.2,sphere,\n"
          "7,,,,,,,,,,,,\"" +
          kNewMatches +
          "; no city 'X'\"\n"
          "8,,,,,,,,,,,,\"expected two or more cities, separated by commas\"\n"
          "9,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
          "sphere,\n"
          "9,218,PARIS,251,ROME,9.9461,687.4,597.3,1106.0,130.6,137.9,"
          "sphere,\n"
          "9,,TOTAL,,TOTAL,13.0005,898.5,780.8,1445.7,,,sphere,\n"
          "10,,,,,,,,,,,,no origin\n"
          "11,251,ROME,252,ROME,0.0000,0.0,0.0,0.0,0.0,0.0,sphere,\n");
  EXPECT_EQ(run.err, "airdist: line 7: " + kNewMatches +
                         "; no city 'X'\n"
                         "airdist: line 8: expected two or more cities, "
                         "separated by commas\n"
                         "airdist: line 10: no origin\n");
  EXPECT_EQ(run.status, 1);
}

// A spreadsheet's "CSV UTF-8" begins with a byte-order mark, which is no
// part of the first line: a comment stays a comment, a city a city.
TEST(BatchTest, SkipsAByteOrderMarkAtTheStart) {
  const std::string kLondonParis =
      "167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,sphere,\n";
  for (const std::string first : {"LONDON,PARIS\r\n", "# cities\r\n"}) {
    const CommandLineRun run =
        RunOnStrings({"--batch", "--format=csv"},
                     "\xEF\xBB\xBF" + first + "LONDON,PARIS\r\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, kBatchCsvHeader +
                           (first[0] == '#' ? "" : "1," + kLondonParis) + "2," +
                           kLondonParis);
  }
  // Only at the start: anywhere else it is a byte of the text.
  const CommandLineRun later = RunOnStrings({"--batch", "--format=csv"},
                                            "LONDON,PARIS\n\xEF\xBB\xBF# no\n");
  EXPECT_EQ(later.err,
            "airdist: line 2: expected two or more cities, "
            "separated by commas\n");
}

// A line end inside quotes is one record, numbered by its first line; a
// quote left open is its own line's fault alone.
TEST(BatchTest, AQuotedFieldMayHoldALineEnd) {
  const CommandLineRun run = RunOnStrings(
      {"--batch", "--format=csv"},
      "\"NEW YORK\r\nJFK\",LONDON\r\n\"LONDON,PARIS\r\nLONDON,PARIS\r\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            kBatchCsvHeader +
                "1,,,,,,,,,,,,no city 'NEW YORK\\x0AJFK'; did you mean 202 "
                "NEW YORK JFK?\n"
                "3,,,,,,,,,,,,the quote at character 1 is not closed\n"
                "4,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
                "sphere,\n");
  EXPECT_EQ(run.err,
            "airdist: line 1: no city 'NEW YORK\\x0AJFK'; did you mean 202 "
            "NEW YORK JFK?\n"
            "airdist: line 3: the quote at character 1 is not closed\n");
}

// A CR alone ends a batch line, as LF and CR LF do.
TEST(BatchTest, ACrAloneEndsALine) {
  const CommandLineRun run =
      RunOnStrings({"--batch", "--format=csv"},
                   "LONDON,PARIS\rNEW YORK JFK,LONDON\r\rTOKYO\r\n"
                   "251,252\r");
  EXPECT_EQ(
      run.out,
      kBatchCsvHeader +
          "1,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
          "sphere,\n"
          "2,202,NEW YORK JFK,167,LONDON,50.0829,3461.4,3007.9,5569.4,51.2,"
          "108.2,sphere,\n"
          "4,,,,,,,,,,,,\"expected two or more cities, separated by commas\"\n"
          "5,251,ROME,252,ROME,0.0000,0.0,0.0,0.0,0.0,0.0,sphere,\n");
  EXPECT_EQ(run.err,
            "airdist: line 4: expected two or more cities, separated by "
            "commas\n");
  EXPECT_EQ(run.status, 1);
}

TEST(BatchTest, AllGoodIsStatusZeroInEachFormat) {
  const std::string input = "LONDON,PARIS\n";
  EXPECT_EQ(RunOnStrings({"--batch"}, input).out, kLondonParisText);
  const CommandLineRun json =
      RunOnStrings({"--batch", "-", "--format=json"}, input);
  EXPECT_EQ(json.out.rfind(R"({"line":1,"origin":)" + kLondonJson, 0), 0u);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(RunOnStrings({"--batch", "--format=csv"}, "").out, kBatchCsvHeader);
}

TEST(BatchTest, ReadsTheFileNamed) {
  StringFiles files;
  files.files["pairs.txt"] = "ZURICH,ZANESVILLE\n";
  const CommandLineRun run = RunOnStrings(
      {"--batch", "pairs.txt", "--format=csv"}, "LONDON,PARIS\n", files);
  EXPECT_EQ(run.out.substr(kBatchCsvHeader.size(), 18), "1,337,ZURICH,336,Z");
  EXPECT_EQ(run.status, 0);
}

TEST(BatchTest, AMissingFileIsStatusOne) {
  const CommandLineRun run = RunOnStrings({"--batch=nowhere.txt"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "airdist: cannot open 'nowhere.txt': No such file or directory\n");
  EXPECT_EQ(run.status, 1);
}

TEST(BatchTest, AReadFailureKeepsWhatCameBefore) {
  StringInput in("LONDON,PARIS\nLONDON,PA", 4096, "Input/output error");
  StringOutput out;
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch"}, io), 1);
  EXPECT_EQ(out.bytes(), kLondonParisText);
  EXPECT_EQ(err.bytes(),
            "airdist: cannot read standard input: Input/output error\n");
}

TEST(BatchTest, ALineTooLongIsSkippedAndTheRunGoesOn) {
  const std::string input = std::string(5000, 'A') + ",PARIS\nLONDON,PARIS\n";
  const CommandLineRun run = RunOnStrings({"--batch"}, input);
  EXPECT_EQ(run.out, kLondonParisText);
  EXPECT_EQ(run.err, "airdist: line 1: longer than 4096 bytes\n");
  EXPECT_EQ(run.status, 1);
}

// Holds what is written until Flush, as the real output does.
class HeldOutput : public OutputStream {
 public:
  void Write(std::string_view bytes) override { held_.append(bytes); }
  void Flush() override {
    sent_ += held_;
    held_.clear();
  }
  std::string failure() const override { return ""; }
  const std::string& sent() const { return sent_; }

 private:
  std::string held_;
  std::string sent_;
};

// Gives one line a read, and notes what had been sent by then.
class LineAtATime : public InputStream {
 public:
  LineAtATime(std::vector<std::string> lines, const HeldOutput& out)
      : lines_(std::move(lines)), out_(out) {}
  size_t Read(char* buffer, size_t size) override {
    sent_at_read_.push_back(out_.sent());
    if (next_ == lines_.size()) return 0;
    const std::string& line = lines_[next_++];
    const size_t count = std::min(size, line.size());
    line.copy(buffer, count);
    return count;
  }
  std::string failure() const override { return ""; }
  const std::vector<std::string>& sent_at_read() const { return sent_at_read_; }

 private:
  std::vector<std::string> lines_;
  const HeldOutput& out_;
  size_t next_ = 0;
  std::vector<std::string> sent_at_read_;
};

TEST(BatchTest, EachAnswerIsSentBeforeTheNextRead) {
  // A program that writes a pair and waits for its answer gets it.
  HeldOutput out;
  LineAtATime in({"LONDON,PARIS\n", "PARIS,LONDON\n"}, out);
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch", "--format=csv"}, io), 0);
  ASSERT_EQ(in.sent_at_read().size(), 3u);
  EXPECT_EQ(in.sent_at_read()[1],
            kBatchCsvHeader +
                "1,167,LONDON,218,PARIS,3.0543,211.1,183.4,339.7,149.5,151.3,"
                "sphere,\n");
  EXPECT_EQ(in.sent_at_read()[2],
            in.sent_at_read()[1] +
                "2,218,PARIS,167,LONDON,3.0543,211.1,183.4,339.7,331.3,329.5,"
                "sphere,\n");
}

TEST(OutputFailureTest, AFullOutputIsReportedAndStopsTheBatch) {
  // Endless good lines: the run must stop once the output is lost.
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "LONDON,PARIS\n";
  StringInput in(input);
  StringOutput out(1000, "No space left on device");
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"--batch", "--format=csv"}, io), 1);
  EXPECT_EQ(err.bytes(),
            "airdist: cannot write standard output: No space left on device\n");
  EXPECT_LT(in.reads(), 10u);  // it did not read on to the end
}

TEST(OutputFailureTest, TurnsSuccessIntoStatusOne) {
  StringInput in("");
  StringOutput out(10, "Broken pipe");
  StringOutput err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine({"LONDON", "PARIS"}, io), 1);
  EXPECT_EQ(err.bytes(),
            "airdist: cannot write standard output: Broken pipe\n");
}

}  // namespace
}  // namespace airdist
