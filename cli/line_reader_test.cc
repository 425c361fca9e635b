#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/console/string_streams.h"

namespace airdist {
namespace {

// The lines as read, a too-long one as "<too long>", each with its number.
std::vector<std::string> ReadAll(const std::string& bytes, size_t chunk) {
  StringInput in(bytes, chunk);
  LineReader reader(in);
  std::vector<std::string> lines;
  LineReader::Line line;
  while (reader.Next(&line)) {
    lines.push_back(std::to_string(line.number) + ":" +
                    (line.too_long ? "<too long>" : std::string(line.text)));
  }
  return lines;
}

TEST(LineReaderTest, SplitsAtLfWhereverTheReadsEnd) {
  const std::string input = "a,b\r\n\nlast line\r\nno end";
  const std::vector<std::string> expected = {"1:a,b", "2:", "3:last line",
                                             "4:no end"};
  for (size_t chunk : {1u, 2u, 3u, 7u, 4096u}) {
    EXPECT_EQ(ReadAll(input, chunk), expected) << "chunk " << chunk;
  }
}

// LF, CR LF and CR alone each end one line, wherever the reads cut them.
TEST(LineReaderTest, LinesEndAtLfCrLfOrCrAlone) {
  const struct {
    std::string input;
    std::vector<std::string> lines;
  } kCases[] = {
      {"a\r\r\nb\rc\n\r\n", {"1:a", "2:", "3:b", "4:c", "5:"}},
      {"a\r", {"1:a"}},
      {"a\r\n", {"1:a"}},
      {"\r", {"1:"}},
      {"\r\r", {"1:", "2:"}},
      {"\n\r", {"1:", "2:"}},
      {"a\n\rb", {"1:a", "2:", "3:b"}},
      {"LONDON,PARIS\rTOKYO,SYDNEY\r", {"1:LONDON,PARIS", "2:TOKYO,SYDNEY"}},
  };
  for (const auto& c : kCases) {
    for (size_t chunk : {1u, 2u, 3u, 7u, 4096u}) {
      EXPECT_EQ(ReadAll(c.input, chunk), c.lines) << "chunk " << chunk;
    }
  }
  EXPECT_TRUE(ReadAll("", 1).empty());
}

// A line ended by CR is handed out from the read that brought it: a
// program that sends one line and waits for the answer gets it.
TEST(LineReaderTest, ACrEndedLineNeedsNoFurtherRead) {
  StringInput in("LONDON,PARIS\r\nROME,OSLO\r", 13);
  int reads = 0;
  LineReader reader(in, [&reads] { ++reads; });
  LineReader::Line line;
  ASSERT_TRUE(reader.Next(&line));
  EXPECT_EQ(line.text, "LONDON,PARIS");
  EXPECT_EQ(reads, 1);
  // The LF of that CR LF came with the next read, and is no line.
  ASSERT_TRUE(reader.Next(&line));
  EXPECT_EQ(line.text, "ROME,OSLO");
  EXPECT_EQ(line.number, 2);
  EXPECT_FALSE(reader.Next(&line));
}

TEST(LineReaderTest, TheLongestLineIsKeptAndOneMoreIsTooLong) {
  const std::string longest(LineReader::kLongestLine, 'x');
  for (size_t chunk : {1000u, 70000u}) {
    const std::vector<std::string> lines =
        ReadAll(longest + "\r\n" + longest + "y\nafter\n" + longest + "yy\r" +
                    longest + "\r" + longest + "y\r\nlast",
                chunk);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "1:" + longest);
    EXPECT_EQ(lines[1], "2:<too long>");
    EXPECT_EQ(lines[2], "3:after");
    EXPECT_EQ(lines[3], "4:<too long>");
    EXPECT_EQ(lines[4], "5:" + longest);
    EXPECT_EQ(lines[5], "6:<too long>");
    EXPECT_EQ(lines[6], "7:last");
  }
}

// One byte-order mark at the very start is skipped, however the reads cut
// it; anywhere else, or a second one, is text.
TEST(LineReaderTest, SkipsOneByteOrderMarkAtTheStart) {
  const std::string kMark = "\xEF\xBB\xBF";
  const struct {
    std::string input;
    std::vector<std::string> lines;
  } kCases[] = {
      {kMark + "LONDON,PARIS\n# note\n", {"1:LONDON,PARIS", "2:# note"}},
      {kMark + "\r\nA", {"1:", "2:A"}},
      {kMark + "\nA", {"1:", "2:A"}},
      {kMark, {}},
      {kMark + kMark + "A", {"1:" + kMark + "A"}},
      {"A\n" + kMark + "B", {"1:A", "2:" + kMark + "B"}},
      {"\xEF\xBB", {"1:\xEF\xBB"}},
      {"\xEF\xBBX\n", {"1:\xEF\xBBX"}},
      {"\xEFX", {"1:\xEFX"}},
      {" " + kMark + "A", {"1: " + kMark + "A"}},
  };
  for (const auto& c : kCases) {
    for (size_t chunk : {1u, 2u, 3u, 4u, 4096u}) {
      EXPECT_EQ(ReadAll(c.input, chunk), c.lines)
          << "chunk " << chunk << " of " << testing::PrintToString(c.input);
    }
  }
  // The mark does not count toward the longest line.
  const std::string longest(LineReader::kLongestLine, 'x');
  EXPECT_EQ(ReadAll(kMark + longest + "\n", 1000),
            std::vector<std::string>{"1:" + longest});
}

TEST(LineReaderTest, ReadsInLargeBlocks) {
  std::string input;
  while (input.size() < 1000000) input += "LONDON,PARIS\n";
  StringInput in(input, 1 << 20);
  LineReader reader(in);
  LineReader::Line line;
  long lines = 0;
  while (reader.Next(&line)) ++lines;
  EXPECT_EQ(static_cast<size_t>(lines), input.size() / 13);
  // Blocks of 64 KiB, and one read that finds the end.
  EXPECT_EQ(in.reads(), input.size() / LineReader::kBlockSize + 2);
}

TEST(LineReaderTest, StopsAtAFailureAndSaysWhy) {
  StringInput in("one\ntwo", 4096, "Is a directory");
  LineReader reader(in);
  LineReader::Line line;
  ASSERT_TRUE(reader.Next(&line));
  EXPECT_EQ(line.text, "one");
  EXPECT_FALSE(reader.Next(&line));  // "two" was cut short: not a line
  EXPECT_EQ(reader.status().message(), "Is a directory");
  EXPECT_EQ(reader.status().kind(), StatusKind::kFailed);
}

}  // namespace
}  // namespace airdist
