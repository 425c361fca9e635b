// The usage errors of the options' values: the step, the units, the
// decimals, and those help and the version do not hide.
#include <gtest/gtest.h>

#include <string>

#include "cli/options.h"
#include "testing/cli/usage_error_test.h"

namespace airdist {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrorTest,
    testing::Values(
        // --step: kilometres, as plain decimals, and not with --points.
        ErrorCase{"StepAndPoints",
                  {"--step=100", "--points=5", "A", "B"},
                  "--points and --step cannot be used together"},
        ErrorCase{"PointsAndStep",
                  {"A", "B", "--points", "5", "--step", "100"},
                  "--points and --step cannot be used together"},
        ErrorCase{"StepTooShort",
                  {"--step=0.2", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0.2'"},
        ErrorCase{"StepZero",
                  {"--step=0", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0'"},
        ErrorCase{"StepNegative",
                  {"--step=-100", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'-100'"},
        ErrorCase{"StepWithABlankBeforeItsUnit",
                  {"--step=100 mi", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'100 mi'"},
        ErrorCase{"StepInAnUnknownUnit",
                  {"--step=100ft", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'100ft'"},
        ErrorCase{"StepTooShortInMiles",
                  {"--step=0.159mi", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0.159mi'"},
        ErrorCase{"StepTooShortInNauticalMiles",
                  {"--step=0.139NMI", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'0.139NMI'"},
        ErrorCase{"StepOnlyAUnit",
                  {"--step=km", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'km'"},
        ErrorCase{"UnitsUnknown",
                  {"--units=feet", "A", "B"},
                  "--units takes km, mi or nmi, comma-separated, as km or "
                  "mi,km, not 'feet'"},
        ErrorCase{"UnitsTwice",
                  {"--units=km,mi,km", "A", "B"},
                  "--units names 'km' twice"},
        ErrorCase{"UnitsEmpty",
                  {"--units=", "A", "B"},
                  "--units takes km, mi or nmi, comma-separated, as km or "
                  "mi,km, not ''"},
        ErrorCase{"MissingUnits",
                  {"A", "B", "--units"},
                  "option '--units' needs a value"},
        ErrorCase{"UnitsInGeoJson",
                  {"--units=km", "-fgeojson", "A", "B"},
                  "--units chooses the distances of text, csv or json, not "
                  "geojson"},
        ErrorCase{"UnitsInSvg",
                  {"-fsvg", "--units=mi", "A", "B"},
                  "--units chooses the distances of text, csv or json, not "
                  "svg"},
        ErrorCase{"UnitsWithList",
                  {"-l", "--units=mi"},
                  "--list writes no distances; drop --units"},
        ErrorCase{"ExplainUnits",
                  {"--explain", "--units=mi", "A", "B"},
                  "--explain writes every unit; drop --units"},
        ErrorCase{"StepExponent",
                  {"--step=1e3", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'1e3'"},
        ErrorCase{"StepTwoPoints",
                  {"--step=1.2.3", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'1.2.3'"},
        ErrorCase{"StepOnlyAPoint",
                  {"--step=.", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'.'"},
        ErrorCase{"StepNotANumber",
                  {"--step=inf", "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'inf'"},
        ErrorCase{"StepTooLarge",
                  {"--step=1" + std::string(400, '0'), "A", "B"},
                  "--step takes kilometres, 0.25 or more, as 500 or 12.5 (or "
                  "0.16mi, 0.14nmi or more), not "
                  "'1" +
                      std::string(59, '0') + "...'"},
        ErrorCase{"MissingStep",
                  {"A", "B", "--step"},
                  "option '--step' needs a value"},
        ErrorCase{"ExplainStep",
                  {"--explain", "--step=3", "A", "B"},
                  "--explain writes plain text; drop --step"},
        ErrorCase{"LongValueCut",
                  {"--format=" + std::string(70, 'x')},
                  "unknown format '" + std::string(60, 'x') +
                      "...'; use text, csv, json, geojson or svg"},
        ErrorCase{"DecimalsTen",
                  {"--decimals=10", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '10'"},
        ErrorCase{"DecimalsNegative",
                  {"--decimals=-1", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '-1'"},
        ErrorCase{"DecimalsEmpty",
                  {"--decimals=", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not ''"},
        ErrorCase{"DecimalsWithSign",
                  {"--decimals=+3", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '+3'"},
        ErrorCase{"DecimalsASign",
                  {"--decimals=-0", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '-0'"},
        ErrorCase{"DecimalsBlank",
                  {"--decimals= 3", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not ' 3'"},
        ErrorCase{"DecimalsZeroTen",
                  {"--decimals=010", "A", "B"},
                  "--decimals takes a whole number from 0 to 9, not '010'"},
        // Help and the version do not hide a bad option or value, before
        // or after them.
        ErrorCase{"VersionThenABadValue",
                  {"--version", "--points=0"},
                  "--points takes a whole number from 2 to 100000, not '0'"},
        ErrorCase{"ABadValueThenVersion",
                  {"--points=0", "-V"},
                  "--points takes a whole number from 2 to 100000, not '0'"},
        ErrorCase{"HelpThenAnUnknownOption",
                  {"--help", "--bogus", "X"},
                  "unknown option '--bogus'"},
        ErrorCase{"HelpThenAMissingValue",
                  {"-h", "--format"},
                  "option '--format' needs a value"},
        // --explain takes exactly two.
        ErrorCase{"ExplainOneCity",
                  {"--explain", "LONDON"},
                  "--explain takes one pair of cities"},
        ErrorCase{"ExplainNoCity",
                  {"--explain"},
                  "--explain takes one pair of cities"},
        ErrorCase{"DecimalsWithExplain",
                  {"--explain", "--decimals=3", "A", "B"},
                  "--explain writes its own decimals; drop --decimals"}),
    [](const testing::TestParamInfo<ErrorCase>& param) {
      return param.param.name;
    });

}  // namespace
}  // namespace airdist
