// The batch's records against its input lines: each line that is not blank
// or a comment answered in its place, good or bad, quoted or not; routes
// as the one-shot route gives them; and --decimals in every format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/cli/command_line_run.h"

namespace airdist {
namespace {

// Each input line and what it must give: "" for no record, else the error
// record's message, or "ok" for a good leg.
struct BatchLine {
  std::string text;
  std::string error;
};

const std::vector<BatchLine> kLines = {
    {"LONDON,PARIS", "ok"},
    {"# a comment, with a comma", ""},
    {"", ""},
    {"\"NEW YORK JFK\",\"LONDON\"", "ok"},
    {"ATLANTIS,PARIS", "no city 'ATLANTIS'; did you mean 16 ATLANTA?"},
    {" \"LON\"\"DON\" , PARIS", "no city 'LON\"DON'; did you mean 167 LONDON?"},
    {"   ", ""},
    {"\"LONDON,PARIS\",ROME", "no city 'LONDON,PARIS'"},  // one field
    {"LONDON", "expected two or more cities, separated by commas"},
    {"\"LONDON,PARIS", "the quote at character 1 is not closed"},
    {"LON\"DON,PARIS",
     "a quote at character 4 inside a field that does not begin with one "
     "(quote the whole field and double its quotes)"},
    {"LONDON,", "no destination"},
    {std::string(5000, 'A'), "longer than 4096 bytes"},
    // One message a bad line, however many of its fields fail.
    // QXQ, not QQQ: that is an airport's code.
    {"QXQ,QQQQ,QQQQQ,QQQQQQ,QQQQQQQ",
     "no city 'QXQ'; no city 'QQQQ'; no city 'QQQQQ'; and 2 more bad fields"},
    {std::string(4000, ','),
     "no origin; no city in field 2; no city in field 3; and 3998 more bad "
     "fields"},
    {"  251 , 252 ", "ok"},
};

std::string Input() {
  std::string input;
  for (const BatchLine& line : kLines) input += line.text + "\r\n";
  return input;
}

// The messages on standard error, each for its line.
std::string Messages() {
  std::string messages;
  for (size_t i = 0; i < kLines.size(); ++i) {
    if (kLines[i].error.empty() || kLines[i].error == "ok") continue;
    messages += "airdist: line " + std::to_string(i + 1) + ": " +
                kLines[i].error + "\n";
  }
  return messages;
}

TEST(BatchLinesTest, CsvRecordsFollowTheInputLines) {
  const CommandLineRun run = RunOnStrings({"--batch", "--format=csv"}, Input());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, Messages());
  const std::vector<std::string> rows = Lines(run.out);
  ASSERT_FALSE(rows.empty());
  const std::vector<std::string> header = CsvFields(rows[0]);
  ASSERT_EQ(header.front(), "line");
  ASSERT_EQ(header.back(), "error");
  size_t row = 1;
  for (size_t i = 0; i < kLines.size(); ++i) {
    if (kLines[i].error.empty()) continue;
    ASSERT_LT(row, rows.size()) << "line " << i + 1;
    const std::vector<std::string> fields = CsvFields(rows[row++]);
    ASSERT_EQ(fields.size(), header.size()) << rows[row - 1];
    EXPECT_EQ(fields.front(), std::to_string(i + 1));
    const bool good = kLines[i].error == "ok";
    EXPECT_EQ(fields.back(), good ? "" : kLines[i].error);
    for (size_t f = 1; f + 1 < fields.size(); ++f) {
      EXPECT_EQ(fields[f].empty(), !good) << header[f] << " of " << i + 1;
    }
  }
  EXPECT_EQ(row, rows.size());
}

TEST(BatchLinesTest, JsonRecordsFollowTheInputLines) {
  const CommandLineRun run =
      RunOnStrings({"--batch", "--format=json"}, Input());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, Messages());
  const std::vector<std::string> records = Lines(run.out);
  size_t record = 0;
  for (size_t i = 0; i < kLines.size(); ++i) {
    if (kLines[i].error.empty()) continue;
    ASSERT_LT(record, records.size()) << "line " << i + 1;
    const nlohmann::ordered_json object =
        nlohmann::ordered_json::parse(records[record++]);
    EXPECT_EQ(object.begin().key(), "line");
    EXPECT_EQ(object["line"], i + 1);
    EXPECT_EQ((--object.end()).key(), "error");
    const bool good = kLines[i].error == "ok";
    if (good) {
      EXPECT_TRUE(object["error"].is_null());
    } else {
      EXPECT_EQ(object["error"], kLines[i].error);
    }
    for (const auto& [key, value] : object.items()) {
      if (key == "line" || key == "error") continue;
      EXPECT_EQ(value.is_null(), !good) << key << " of " << i + 1;
    }
  }
  EXPECT_EQ(record, records.size());
}

// A record of the one-shot route without what a batch adds.
std::string WithoutLine(const std::string& record, bool json) {
  if (json) {
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(record);
    object.erase("line");
    object.erase("error");
    return object.dump();
  }
  return record.substr(record.find(',') + 1,
                       record.size() - record.find(',') - 2);
}

TEST(BatchLinesTest, ARouteGivesItsLegsAndTotalAsTheOneShotDoes) {
  for (const char* format : {"--format=csv", "--format=json"}) {
    const bool json = std::string(format) == "--format=json";
    for (const std::string points : {"--points=0", "--points=3"}) {
      std::vector<std::string> args = {format, "--model=wgs84"};
      if (points != "--points=0") args.push_back(points);
      std::vector<std::string> one_shot_args = args;
      for (const char* city : {"LONDON", "PARIS", "251", "TOKYO"}) {
        one_shot_args.push_back(city);
      }
      const std::vector<std::string> one_shot =
          Lines(RunOnStrings(one_shot_args).out);
      args.push_back("--batch");
      const CommandLineRun batch =
          RunOnStrings(args, "#\nLONDON,PARIS,251, TOKYO\n");
      EXPECT_EQ(batch.status, 0) << batch.err;
      const std::vector<std::string> rows = Lines(batch.out);
      ASSERT_EQ(rows.size(), one_shot.size()) << format << points;
      for (size_t i = json ? 0 : 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].substr(0, json ? 9 : 2), json ? "{\"line\":2" : "2,");
        EXPECT_EQ(WithoutLine(rows[i], json), one_shot[i]) << format << points;
      }
    }
  }
}

// Whether `word` stands in `text` between blanks or line ends.
bool HasWord(const std::string& text, const std::string& word) {
  for (size_t at = text.find(word); at != std::string::npos;
       at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n') &&
        end < text.size() && (text[end] == ' ' || text[end] == '\n')) {
      return true;
    }
  }
  return false;
}

// The figures of a route's legs by each count of decimals.
TEST(BatchLinesTest, DecimalsInEveryFormat) {
  const std::vector<std::string> kCities = {"--course", "LONDON", "202",
                                            "ROME"};
  for (const char* format : {"--format=text", "--format=csv", "--format=json",
                             "--format=geojson", "--format=svg"}) {
    std::vector<std::string> args = kCities;
    args.push_back(format);
    const std::string default_out = RunOnStrings(args).out;
    args.push_back("--decimals=1");
    EXPECT_EQ(RunOnStrings(args).out, default_out) << format;
  }
  for (int n = 0; n <= 9; ++n) {
    std::vector<std::string> args = kCities;
    args.push_back("--decimals=" + std::to_string(n));
    const std::string text = RunOnStrings(args).out;
    args.push_back("--format=csv");
    const std::vector<std::string> csv = Lines(RunOnStrings(args).out);
    args.back() = "--format=json";
    const std::vector<std::string> json = Lines(RunOnStrings(args).out);
    ASSERT_EQ(csv.size(), 4u);
    ASSERT_EQ(json.size(), 3u);
    for (size_t leg = 0; leg < 2; ++leg) {
      const std::vector<std::string> fields = CsvFields(csv[leg + 1]);
      EXPECT_EQ(fields[4].size() - fields[4].find('.'), 5u);  // the arc: 4
      const nlohmann::json object = nlohmann::json::parse(json[leg]);
      for (size_t f = 5; f <= 9; ++f) {
        const std::string& figure = fields[f];
        // n decimals, no point without them.
        EXPECT_EQ(figure.find('.') == std::string::npos, n == 0) << figure;
        if (n > 0) {
          EXPECT_EQ(figure.size() - figure.find('.') - 1,
                    static_cast<size_t>(n));
        }
        // The text writes the same digits, grouped.
        std::string grouped = figure;
        const size_t whole = grouped.find('.') == std::string::npos
                                 ? grouped.size()
                                 : grouped.find('.');
        for (size_t at = whole; at > 3; at -= 3) grouped.insert(at - 3, ",");
        EXPECT_TRUE(HasWord(text, grouped)) << grouped << " in\n" << text;
        const char* keys[] = {"statute_miles", "nautical_miles", "kilometers",
                              "initial_course", "final_course"};
        EXPECT_EQ(object[keys[f - 5]].get<double>(),
                  std::strtod(figure.c_str(), nullptr));
      }
    }
  }
}

}  // namespace
}  // namespace airdist
