#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/cli/string_streams.h"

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

TEST(LineReaderTest, OnlyTheCrBeforeLfIsDropped) {
  EXPECT_EQ(ReadAll("a\r\r\nb\rc\n\r\n", 3),
            (std::vector<std::string>{"1:a\r", "2:b\rc", "3:"}));
  EXPECT_TRUE(ReadAll("", 1).empty());
}

TEST(LineReaderTest, TheLongestLineIsKeptAndOneMoreIsTooLong) {
  const std::string longest(LineReader::kLongestLine, 'x');
  for (size_t chunk : {1000u, 70000u}) {
    const std::vector<std::string> lines = ReadAll(
        longest + "\r\n" + longest + "y\nafter\n" + longest + "yy", chunk);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1:" + longest);
    EXPECT_EQ(lines[1], "2:<too long>");
    EXPECT_EQ(lines[2], "3:after");
    EXPECT_EQ(lines[3], "4:<too long>");
  }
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
  EXPECT_EQ(reader.failure(), "Is a directory");
}

}  // namespace
}  // namespace airdist
