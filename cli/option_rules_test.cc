#include "cli/option_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace airdist {
namespace {

struct RuleCase {
  const char* name;
  OptionsSeen seen;
  std::string message;
};

class BrokenRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(BrokenRuleTest, SaysTheFirstRuleBroken) {
  EXPECT_EQ(BrokenRule(GetParam().seen), GetParam().message);
}

OptionsSeen Seen(void (*set)(OptionsSeen&)) {
  OptionsSeen seen;
  set(seen);
  return seen;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenRuleTest,
    testing::Values(
        RuleCase{"Nothing", {}, ""},
        RuleCase{"AllThatGoTogether", Seen([](OptionsSeen& s) {
                   s.points = s.decimals = s.model = s.course = true;
                   s.format = Format::kSvg;
                 }),
                 ""},
        RuleCase{"ExplainInText",
                 Seen([](OptionsSeen& s) { s.explain = true; }), ""},
        RuleCase{"DirectDrawsInGeoJson", Seen([](OptionsSeen& s) {
                   s.direct = s.step = s.decimals = s.model = true;
                   s.format = Format::kGeoJson;
                 }),
                 ""},
        // The first rule in the table wins over those after it.
        RuleCase{"BatchAndListBeforeDirect", Seen([](OptionsSeen& s) {
                   s.batch = s.list = s.direct = s.explain = true;
                 }),
                 "--batch and --list cannot be used together"},
        RuleCase{"DirectWithExplainBeforeExplainsOwn", Seen([](OptionsSeen& s) {
                   s.direct = s.explain = s.points = s.step = true;
                 }),
                 "--direct cannot be used with --explain"},
        RuleCase{"DirectNamesTheListBeforeExplain", Seen([](OptionsSeen& s) {
                   s.direct = s.list = s.explain = true;
                 }),
                 "--direct cannot be used with --list"},
        RuleCase{"DirectInSvgBeforeItsPoints", Seen([](OptionsSeen& s) {
                   s.direct = s.points = true;
                   s.format = Format::kSvg;
                 }),
                 "--direct writes text, csv, json or geojson, not svg"},
        RuleCase{"DirectPointsBeforeTwoSpacings", Seen([](OptionsSeen& s) {
                   s.direct = s.points = s.step = true;
                   s.format = Format::kJson;
                 }),
                 "--direct draws its points only in geojson"},
        RuleCase{"TwoSpacings", Seen([](OptionsSeen& s) {
                   s.points = s.step = true;
                   s.format = Format::kGeoJson;
                 }),
                 "--points and --step cannot be used together"},
        RuleCase{"ExplainNamesTheBatchFirst", Seen([](OptionsSeen& s) {
                   s.explain = s.batch = s.points = true;
                 }),
                 "--explain takes one pair of cities, not --batch"},
        RuleCase{"ExplainNamesThePointsBeforeTheFormat",
                 Seen([](OptionsSeen& s) {
                   s.explain = s.points = s.decimals = true;
                   s.format = Format::kCsv;
                 }),
                 "--explain writes plain text; drop --points"},
        RuleCase{"ExplainNamesTheFormat", Seen([](OptionsSeen& s) {
                   s.explain = s.decimals = s.model = true;
                   s.format = Format::kJson;
                 }),
                 "--explain writes plain text; drop --format"},
        RuleCase{"ExplainNamesTheDecimalsBeforeTheModel",
                 Seen([](OptionsSeen& s) {
                   s.explain = s.decimals = s.model = true;
                 }),
                 "--explain writes its own decimals; drop --decimals"},
        RuleCase{
            "ExplainNamesTheModelBeforeTheCourse",
            Seen([](OptionsSeen& s) { s.explain = s.model = s.course = true; }),
            "--explain compares both models and gives no courses; "
            "drop --model"},
        RuleCase{"ExplainNamesTheCourse",
                 Seen([](OptionsSeen& s) { s.explain = s.course = true; }),
                 "--explain compares both models and gives no courses; "
                 "drop --course"},
        RuleCase{"MatrixWithAllThatGoWithIt", Seen([](OptionsSeen& s) {
                   s.matrix = s.batch = s.model = s.decimals = true;
                   s.units = 1;
                   s.format = Format::kJson;
                 }),
                 ""},
        RuleCase{"UnitsInEachFormatThatChoosesThem", Seen([](OptionsSeen& s) {
                   s.batch = s.points = s.course = true;
                   s.units = 3;
                   s.format = Format::kCsv;
                 }),
                 ""},
        RuleCase{"MatrixNamesTheListFirst", Seen([](OptionsSeen& s) {
                   s.matrix = s.list = s.course = true;
                   s.units = 2;
                   s.format = Format::kSvg;
                 }),
                 "--matrix cannot be used with --list"},
        RuleCase{"MatrixNamesTheCourseBeforeTheFormat",
                 Seen([](OptionsSeen& s) {
                   s.matrix = s.course = true;
                   s.format = Format::kGeoJson;
                 }),
                 "--matrix cannot be used with --course"},
        RuleCase{"MatrixNamesTheFormatBeforeTheUnits", Seen([](OptionsSeen& s) {
                   s.matrix = true;
                   s.units = 2;
                   s.format = Format::kSvg;
                 }),
                 "--matrix writes text, csv or json, not svg"},
        RuleCase{"MatrixTakesOneUnit", Seen([](OptionsSeen& s) {
                   s.matrix = true;
                   s.units = 3;
                 }),
                 "--matrix writes one unit: give --units=km, mi or nmi"},
        RuleCase{"UnitsNameTheListBeforeTheFormat", Seen([](OptionsSeen& s) {
                   s.list = true;
                   s.units = 1;
                   s.format = Format::kGeoJson;
                 }),
                 "--list writes no distances; drop --units"},
        RuleCase{"UnitsNotInAMap", Seen([](OptionsSeen& s) {
                   s.units = 1;
                   s.format = Format::kGeoJson;
                 }),
                 "--units chooses the distances of text, csv or json, not "
                 "geojson"},
        RuleCase{"ExplainNamesTheDecimalsBeforeTheUnits",
                 Seen([](OptionsSeen& s) {
                   s.explain = s.decimals = true;
                   s.units = 1;
                 }),
                 "--explain writes its own decimals; drop --decimals"},
        RuleCase{"ExplainNamesTheUnits", Seen([](OptionsSeen& s) {
                   s.explain = true;
                   s.units = 2;
                 }),
                 "--explain writes every unit; drop --units"}),
    [](const testing::TestParamInfo<RuleCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace airdist
