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

TEST(LineReaderTest, TellsOfACrInsideTheLine) {
  // Too long with a CR in its first bytes; too long with one past them;
  // too long with a CR LF end.
  const std::string input("a\r\nb\rc\r\n" + std::string(1000, 'x') + "\r" +
                          std::string(4000, 'x') + "\n" +
                          std::string(5000, 'x') + "\ry\n" +
                          std::string(5000, 'x') + "\r\n");
  for (size_t chunk : {100u, 70000u}) {
    StringInput in(input, chunk);
    LineReader reader(in);
    LineReader::Line line;
    std::vector<bool> inside;
    while (reader.Next(&line)) inside.push_back(line.cr_inside);
    EXPECT_EQ(inside, (std::vector<bool>{false, true, true, false, false}))
        << "chunk " << chunk;
  }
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
