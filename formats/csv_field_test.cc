#include "formats/csv_field.h"

#include <gtest/gtest.h>

#include <string>

namespace airdist {
namespace {

TEST(CsvFieldTest, QuotesOnlyWhereCsvNeedsIt) {
  EXPECT_EQ(CsvField("NEW YORK JFK"), "NEW YORK JFK");
  EXPECT_EQ(CsvField("WINSTON-SALEM"), "WINSTON-SALEM");
  EXPECT_EQ(CsvField("A,B"), "\"A,B\"");
  EXPECT_EQ(CsvField("SAY \"HI\""), "\"SAY \"\"HI\"\"\"");
  EXPECT_EQ(CsvField("TWO\nLINES"), "\"TWO\nLINES\"");
  EXPECT_EQ(CsvField(""), "");
}

// The in-place writer and the appender write what CsvField gives.
TEST(CsvFieldTest, EveryWriterGivesTheSameText) {
  for (const std::string field :
       {"NEW YORK JFK", "A,B", "SAY \"HI\"", "CR\rLF\n", "", "\"\"\"", "\"A",
        "A\"", ",", "51.4775,-0.4614", "A\"\"B,C\"D"}) {
    std::string written(2 * field.size() + 2, '?');
    written.resize(static_cast<size_t>(WriteCsvField(field, written.data()) -
                                       written.data()));
    Text appended = "x";
    AppendCsvField(field, appended);
    EXPECT_EQ(written, CsvField(field)) << field;
    EXPECT_EQ(appended, "x" + CsvField(field)) << field;
  }
}

}  // namespace
}  // namespace airdist
