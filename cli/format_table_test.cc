#include "cli/format_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cities/city_table.h"
#include "cli/usage_text.h"
#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

using Names = std::vector<std::string>;

Names TableNames(bool (*keep)(const FormatRow& row)) {
  Names names;
  for (const FormatRow& row : FormatRows()) {
    if (keep(row)) names.emplace_back(row.name);
  }
  return names;
}

bool Any(const FormatRow&) { return true; }
bool Undirected(const FormatRow& row) { return row.write_direct == nullptr; }
bool DrawsLines(const FormatRow& row) { return row.draws_lines; }
bool ListsPoints(const FormatRow& row) { return !row.draws_lines; }

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(AIRDIST_SOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(in.good() || in.eof()) << path;
  return text.str();
}

// The text from the end of `from` to the start of `to`, both in `text`.
std::string Between(std::string_view text, std::string_view from,
                    std::string_view to) {
  const size_t start = text.find(from);
  EXPECT_NE(start, std::string_view::npos) << from;
  if (start == std::string_view::npos) return "";
  const size_t begin = start + from.size();
  const size_t end = text.find(to, begin);
  EXPECT_NE(end, std::string_view::npos) << to;
  return std::string(text.substr(begin, end - begin));
}

// The words of a list as prose or roff writes it, without what stands in
// parentheses or in quotes, nor roff's requests, "or" and "and".
Names ListedWords(std::string_view text) {
  Names words;
  std::string word;
  int depth = 0;
  bool quoted = false;
  const auto flush = [&] {
    if (!word.empty() && word != "or" && word != "and" && word[0] != '.') {
      words.push_back(word);
    }
    word.clear();
  };
  for (const char c : text) {
    if (c == '"') {
      flush();
      quoted = !quoted;
    } else if (c == '(') {
      flush();
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (quoted || depth > 0) {
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '.') {
      word += c;
    } else {
      flush();
    }
  }
  flush();
  return words;
}

TEST(FormatTableTest, EachRowIsFoundByItsNameAndItsEnumerator) {
  std::set<std::string_view> names;
  for (const FormatRow& row : FormatRows()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(FindFormat(row.name), &row);
    EXPECT_EQ(&RowOf(row.format), &row);
    ASSERT_NE(row.make_leg_writer, nullptr) << row.name;
    ASSERT_NE(row.make_list_writer, nullptr) << row.name;
  }
  EXPECT_EQ(RowOf(Format::kText).name, "text");
  EXPECT_EQ(RowOf(Format::kSvg).name, "svg");
  for (const std::string_view name : {"", "TEXT", "tex", "texts", "geo"}) {
    EXPECT_EQ(FindFormat(name), nullptr) << name;
  }
}

TEST(FormatTableTest, NamesReadAsAMessageLists) {
  EXPECT_EQ(FormatNames(), "text, csv, json, geojson or svg");
  EXPECT_EQ(FormatNames(DrawsLines), "geojson or svg");
  EXPECT_EQ(FormatNames(Undirected), "svg");
  EXPECT_EQ(FormatNames([](const FormatRow&) { return false; }), "");
}

// Each row makes its own format's writer: no two write a row of the table
// alike.
TEST(FormatTableTest, EachRowWritesItsOwnFormat) {
  const CityRecord london = LoadBuiltInCities().table.Record(167);
  std::set<std::string> seen;
  for (const FormatRow& row : FormatRows()) {
    RecordingSink sink;
    const auto list = row.make_list_writer(sink);
    list->Begin();
    list->WriteCity(london);
    list->End();
    EXPECT_NE(sink.bytes().find("LONDON"), std::string::npos) << row.name;
    EXPECT_TRUE(seen.insert(sink.bytes()).second) << row.name;
  }
}

TEST(FormatTableTest, TheCompletionListsTheFormats) {
  const std::string script = SourceFile("cli/airdist.bash");
  EXPECT_EQ(ListedWords(Between(script, "local formats='", "'")),
            TableNames(Any));
}

TEST(FormatTableTest, TheUsageListsTheFormats) {
  const std::string_view usage = kUsageText;
  EXPECT_EQ(ListedWords(Between(usage, "--format=FORMAT", "\n  -m")),
            TableNames(Any));
  EXPECT_EQ(ListedWords(Between(usage, "in any format but", "\n")),
            TableNames(Undirected));
  EXPECT_EQ(ListedWords(Between(usage, "100000;", "draw 64")),
            TableNames(DrawsLines));
}

TEST(FormatTableTest, TheManualListsTheFormats) {
  const std::string manual = SourceFile("man/airdist.1");
  EXPECT_EQ(ListedWords(Between(manual, "\\-\\-format=\" FORMAT\n", "\n")),
            TableNames(Any));
  // The section of the formats: an item for each.
  const std::string section = Between(manual, "\n.SH FORMATS\n", "\n.SH ");
  Names items;
  for (size_t at = section.find("\n.TP\n.B "); at != std::string::npos;
       at = section.find("\n.TP\n.B ", at + 1)) {
    const size_t begin = at + 8;
    items.push_back(section.substr(begin, section.find('\n', begin) - begin));
  }
  EXPECT_EQ(items, TableNames(Any));
  EXPECT_EQ(ListedWords(Between(manual, "after each leg; the\n",
                                " formats draw their lines")),
            TableNames(DrawsLines));
  EXPECT_EQ(ListedWords(Between(manual, "in kilometres.\nThe ",
                                " formats then list them")),
            TableNames(ListsPoints));
  EXPECT_EQ(ListedWords(Between(manual, "There is no ", " form,")),
            TableNames(Undirected));
}

}  // namespace
}  // namespace airdist
