#include "cli/version_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace airdist {
namespace {

using ::testing::HasSubstr;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A file of the source tree (the tests run at its top).
std::string SourceFile(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The year and the holder of a line "Copyright (C) YEAR HOLDER"; empty
// when the line is not one.
struct Copyright {
  std::string year;
  std::string holder;
};
Copyright ParseCopyright(const std::string& line) {
  static constexpr std::string_view kPrefix = "Copyright (C) ";
  if (line.rfind(kPrefix, 0) != 0) return {};
  const std::string rest = line.substr(kPrefix.size());
  if (rest.size() < 6 || rest[4] != ' ' || rest[5] == ' ') return {};
  for (int i = 0; i < 4; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return {};
  }
  return {rest.substr(0, 4), rest.substr(5)};
}

// GNU's order: name and version alone on the first line, the copyright,
// the licence with its address, the freedom, and the warranty last.
TEST(VersionTextTest, ReadsAsGnuToolsDo) {
  const std::string text = kVersionText;
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 5u) << text;
  EXPECT_EQ(lines[0], "airdist " AIRDIST_VERSION);
  EXPECT_FALSE(ParseCopyright(lines[1]).holder.empty()) << lines[1];
  // "License NAME: ... <https://...>." as GNU's "License GPLv3+: ...".
  EXPECT_EQ(lines[2].rfind("License ", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find(": "), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find(" <https://"), std::string::npos) << lines[2];
  EXPECT_TRUE(lines[2].ends_with(">.")) << lines[2];
  EXPECT_EQ(lines[3],
            "This is free software: you are free to change and redistribute "
            "it.");
  EXPECT_EQ(lines[4], "There is NO WARRANTY, to the extent permitted by law.");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
}

// The licence is stated four times: LICENSE, the package's copyright
// file, the manual and --version. They name one licence, one year and one
// holder.
TEST(VersionTextTest, AgreesWithTheLicenceFiles) {
  const std::string text = kVersionText;
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 2u);
  const auto [year, holder] = ParseCopyright(lines[1]);
  ASSERT_FALSE(holder.empty()) << lines[1];
  EXPECT_THAT(text, HasSubstr("License MIT: "));

  const std::string licence = SourceFile("LICENSE");
  EXPECT_EQ(licence.rfind("MIT License\n", 0), 0u);
  EXPECT_THAT(licence,
              HasSubstr("\nCopyright (c) " + year + " " + holder + "\n"));

  // DEP-5 names the MIT licence Expat.
  EXPECT_THAT(SourceFile("package/copyright"),
              HasSubstr("\nFiles: *\nCopyright: " + year + " " + holder +
                        "\nLicense: Expat\n"));

  const std::string manual = SourceFile("man/airdist.1");
  EXPECT_THAT(manual, HasSubstr("\nCopyright \\(co " + year + " " + holder));
  EXPECT_THAT(manual, HasSubstr("MIT"));
}

}  // namespace
}  // namespace airdist
