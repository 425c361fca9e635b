#include "cli/csv_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace airdist {
namespace {

std::vector<std::string> Fields(const CsvRecordSplitter& splitter) {
  return {splitter.fields().begin(), splitter.fields().end()};
}

TEST(CsvRecordTest, SplitsFieldsAndUnquotesThem) {
  const struct {
    std::string line;
    std::vector<std::string> fields;
  } kCases[] = {
      {"LONDON,PARIS", {"LONDON", "PARIS"}},
      {" new york jfk , 167 ", {" new york jfk ", " 167 "}},
      {"\"51.4775,-0.4614\",LONDON", {"51.4775,-0.4614", "LONDON"}},
      {"LONDON,\"51.4775N 0.4614W\",ROME",
       {"LONDON", "51.4775N 0.4614W", "ROME"}},
      {"\"51°28'39\"\"N 0°27'41\"\"W\",PARIS",
       {"51°28'39\"N 0°27'41\"W", "PARIS"}},
      {" \"1,2\"\t, \"3,4\" ", {"1,2", "3,4"}},
      {"\"\",\"\"\"\"", {"", "\""}},
      {"\"a\"\"\"", {"a\""}},
      {"", {""}},
      {",", {"", ""}},
      {"a,", {"a", ""}},
      {",,a", {"", "", "a"}},
      {"\"a,b\",", {"a,b", ""}},
      {"\"line\rbreak\"", {"line\rbreak"}},
  };
  CsvRecordSplitter splitter;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(splitter.Split(c.line)) << splitter.status().message();
    EXPECT_EQ(Fields(splitter), c.fields);
    EXPECT_TRUE(splitter.status().ok()) << splitter.status().message();
  }
}

TEST(CsvRecordTest, RefusesStrayAndUnclosedQuotes) {
  const std::string kStray =
      " inside a field that does not begin with one (quote the whole field "
      "and double its quotes)";
  const struct {
    std::string line;
    std::string error;
  } kCases[] = {
      {"\"51.5,0,LONDON", "the quote at character 1 is not closed"},
      {"LONDON,  \"PARIS", "the quote at character 10 is not closed"},
      {"\"a\"\"", "the quote at character 1 is not closed"},
      {"51°28'39\"N 0°27'41\"W,PARIS", "a quote at character 10" + kStray},
      {"LON\"DON\",PARIS", "a quote at character 4" + kStray},
      {"\"LONDON\"X,PARIS",
       "a comma expected after the closing quote at character 8"},
      {"\"LONDON\" \"PARIS\"",
       "a comma expected after the closing quote at character 8"},
  };
  CsvRecordSplitter splitter;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(splitter.Split("a,\"b\"")) << "a good line before";
    EXPECT_FALSE(splitter.Split(c.line));
    EXPECT_EQ(splitter.status().message(), c.error);
    EXPECT_EQ(splitter.status().kind(), StatusKind::kFailed);
    EXPECT_TRUE(splitter.fields().empty());
    // Only a text that ends inside quotes may go on to the next line.
    EXPECT_EQ(splitter.open_quote(),
              c.error.find("not closed") != std::string::npos);
  }
  ASSERT_TRUE(splitter.Split("a,b"));
  EXPECT_FALSE(splitter.open_quote());
}

// Many quoted fields in one line: their views stay valid together.
TEST(CsvRecordTest, QuotedFieldsOfALongLineStayValid) {
  std::string line;
  std::vector<std::string> expected;
  for (int i = 0; i < 500; ++i) {
    line += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\"\",x\"";
    expected.push_back(std::to_string(i) + "\",x");
  }
  CsvRecordSplitter splitter;
  ASSERT_TRUE(splitter.Split(line));
  EXPECT_EQ(Fields(splitter), expected);
}

}  // namespace
}  // namespace airdist
