#include "dialogue/error_report.h"

#include <gtest/gtest.h>

#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

TEST(ErrorReportTest, BeginsWithANewLineEvenAtTheStartOfALine) {
  RecordingSink sink;
  ConsoleOutput out(sink);
  ErrorReport(out, {5, ErrorPosition::kLookupLetter});
  EXPECT_EQ(sink.bytes(), "\r\nError 5  at pgm-ctr: 410 ");
  EXPECT_EQ(out.CursorColumn(), 25);
}

TEST(ErrorReportTest, TwoDigitNumbers) {
  RecordingSink sink;
  ConsoleOutput out(sink);
  out.WriteText("ENTER 0, TO QUIT? 40000");
  ErrorReport(out, {14, ErrorPosition::kTextField});
  EXPECT_EQ(sink.bytes(),
            "ENTER 0, TO QUIT? 40000\r\nError 14  at pgm-ctr: 610 ");
}

}  // namespace
}  // namespace airdist
