#include "cli/batch_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/console/string_streams.h"

namespace airdist {
namespace {

// Each record as "N:field|field" or, when bad, "N!error".
std::vector<std::string> ReadAll(const std::string& bytes, size_t chunk) {
  StringInput in(bytes, chunk);
  LineReader reader(in);
  BatchRecords records(reader);
  BatchRecords::Record record;
  std::vector<std::string> out;
  while (records.Next(&record)) {
    std::string text = std::to_string(record.number);
    if (!record.status.ok()) {
      out.push_back(text + "!" + record.status.message());
      continue;
    }
    for (size_t i = 0; i < records.fields().size(); ++i) {
      text += (i == 0 ? ":" : "|") + std::string(records.fields()[i]);
    }
    out.push_back(text);
  }
  return out;
}

const char kNotClosed[] = "!the quote at character 1 is not closed";
const std::string kStray =
    " inside a field that does not begin with one (quote the whole field "
    "and double its quotes)";

struct Case {
  std::string input;
  std::vector<std::string> records;
};

void ExpectRecords(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    for (size_t chunk : {1u, 3u, 7u, 70000u}) {
      EXPECT_EQ(ReadAll(c.input, chunk), c.records)
          << "chunk " << chunk << " of " << testing::PrintToString(c.input);
    }
  }
}

TEST(BatchRecordsTest, SkipsBlankLinesAndComments) {
  ExpectRecords({
      {"A,B\n\n \t\n# c,d\n  # e\nC,D", {"1:A|B", "6:C|D"}},
      {"\xEF\xBB\xBF# a comment after a byte-order mark\nA,B\n", {"2:A|B"}},
      {"\xEF\xBB\xBF"
       "LONDON,PARIS\r\n",
       {"1:LONDON|PARIS"}},
      {"#\n", {}},
      {std::string(5000, 'x') + "\nA,B", {"1!longer than 4096 bytes", "2:A|B"}},
  });
}

// A quoted field goes on over the line ends inside it, each read as an LF:
// one record, numbered by its first line, and the lines after it keep
// their own numbers.
TEST(BatchRecordsTest, AQuotedFieldMayHoldLineEnds) {
  ExpectRecords({
      {"\"NEW YORK\nJFK\",LONDON\nA,B\n", {"1:NEW YORK\nJFK|LONDON", "3:A|B"}},
      {"\"NEW YORK\r\nJFK\",LONDON\r\nA,B",
       {"1:NEW YORK\nJFK|LONDON", "3:A|B"}},
      {"X,\"a\rb\",\"c\n\nd\"\nA,B", {"1:X|a\nb|c\n\nd", "5:A|B"}},
      // Inside the quotes a blank line and a '#' are text.
      {"\"a\n\n# b\n\",C", {"1:a\n\n# b\n|C"}},
      {"\"a\n\"\"b\"\"\n\",C", {"1:a\n\"b\"\n|C"}},
      {"\"a\n,\",\"\nb\"", {"1:a\n,|\nb"}},
  });
}

// A quote left open costs its own line only: when the input ends, the
// record grows past its longest, meets a line too long or is malformed
// once joined, the lines after the first are records of their own.
TEST(BatchRecordsTest, AQuoteLeftOpenIsItsLineAlone) {
  const std::string kFill(2000, 'x');
  ExpectRecords({
      {"\"LONDON,PARIS\nROME,OSLO\n",
       {std::string("1") + kNotClosed, "2:ROME|OSLO"}},
      {"A,\"B\n",
       {std::string("1") + "!the quote at character 3 is not closed"}},
      {"\"A\nB\"x,C\nD,E\n",
       {std::string("1") + kNotClosed, "2!a quote at character 2" + kStray,
        "3:D|E"}},
      {"\"A\n\"B\",C\n", {std::string("1") + kNotClosed, "2:B|C"}},
      {"\"A\n" + kFill + "\n" + kFill + "\n" + kFill + "\"\nD,E",
       {std::string("1") + kNotClosed, "2:" + kFill, "3:" + kFill,
        "4!a quote at character 2001" + kStray, "5:D|E"}},
      {"\"A\nB\n" + std::string(5000, 'y') + "\n\"\nD,E",
       {std::string("1") + kNotClosed, "2:B", "3!longer than 4096 bytes",
        "4" + std::string(kNotClosed), "5:D|E"}},
      // Opened again and again: each line its own record.
      {"\"a\n\"b\n\"c\n",
       {std::string("1") + kNotClosed, std::string("2") + kNotClosed,
        std::string("3") + kNotClosed}},
  });
}

// A record over several lines is as long as its longest line may be.
TEST(BatchRecordsTest, AJoinedRecordHasTheLongestLinesLength) {
  const size_t longest = BatchRecords::kLongestRecord;
  const std::string head = "\"" + std::string(1000, 'a');
  // Up to the longest, with the closing quote and the LF counted.
  const std::string fits =
      head + "\n" + std::string(longest - head.size() - 2, 'b') + "\"";
  ASSERT_EQ(fits.size(), longest);
  ExpectRecords({
      {fits + "\nA,B", {"1:" + fits.substr(1, fits.size() - 2), "3:A|B"}},
      {fits + "c\nA,B",
       {std::string("1") + kNotClosed,
        "2!a quote at character " + std::to_string(longest - head.size() - 1) +
            kStray,
        "3:A|B"}},
  });
}

}  // namespace
}  // namespace airdist
