#include "cli/operands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace airdist {
namespace {

using Words = std::vector<std::string>;

Options InMode(Mode mode, bool matrix_from_batch = false) {
  Options options;
  options.mode = mode;
  options.matrix_from_batch = matrix_from_batch;
  return options;
}

TEST(OperandsTest, AMatrixTakesOneOrMorePlacesOrTheBatchsFile) {
  Options one = InMode(Mode::kMatrix);
  EXPECT_EQ(TakeOperands({"LONDON"}, false, one), "");
  EXPECT_EQ(one.cities, Words{"LONDON"});
  Options many = InMode(Mode::kMatrix);
  EXPECT_EQ(TakeOperands({"a", "b", "c", "a"}, false, many), "");
  EXPECT_EQ(many.cities, (Words{"a", "b", "c", "a"}));
  Options none = InMode(Mode::kMatrix);
  EXPECT_EQ(TakeOperands({}, false, none), "--matrix takes one or more places");

  // From a batch the operand is its file, one at most, as --batch's.
  Options file = InMode(Mode::kMatrix, true);
  EXPECT_EQ(TakeOperands({"places.txt"}, false, file), "");
  EXPECT_EQ(file.file, "places.txt");
  EXPECT_TRUE(file.cities.empty());
  Options input = InMode(Mode::kMatrix, true);
  EXPECT_EQ(TakeOperands({}, false, input), "");
  EXPECT_EQ(input.file, "-");
  Options two = InMode(Mode::kMatrix, true);
  EXPECT_EQ(TakeOperands({"a", "b"}, false, two), "--batch reads one file");
  Options joined = InMode(Mode::kMatrix, true);
  EXPECT_EQ(TakeOperands({"a"}, true, joined), "--batch reads one file");
}

TEST(OperandsTest, TheOtherModesKeepTheirCounts) {
  const struct {
    Mode mode;
    Words operands;
    const char* message;
  } kCases[] = {
      {Mode::kRoute, {}, "no cities given"},
      {Mode::kRoute, {"a"}, "one city alone; give two or more"},
      {Mode::kRoute, {"a", "b"}, ""},
      {Mode::kDirect, {"a", "90"}, "--direct takes PLACE COURSE DISTANCE"},
      {Mode::kDirect, {"a", "90", "100"}, ""},
      {Mode::kBatch, {"a", "b"}, "--batch reads one file"},
      {Mode::kList, {"a", "b"}, "--list takes one prefix"},
      {Mode::kList, {}, ""},
  };
  for (const auto& c : kCases) {
    Options options = InMode(c.mode);
    EXPECT_EQ(TakeOperands(c.operands, false, options), c.message)
        << static_cast<int>(c.mode) << " " << c.operands.size();
  }
}

}  // namespace
}  // namespace airdist
