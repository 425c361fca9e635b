#include "support/status.h"

#include <gtest/gtest.h>

namespace airdist {
namespace {

TEST(StatusTest, DefaultIsOkWithNoMessageAndExitStatus0) {
  const Status status;
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(status.kind(), StatusKind::kOk);
  EXPECT_EQ(status.message(), "");
  EXPECT_EQ(status.exit_status(), 0);
  EXPECT_TRUE(Status::Ok().ok());
}

TEST(StatusTest, EachKindKeepsItsMessageAndGivesItsExitStatus) {
  const struct {
    Status status;
    StatusKind kind;
    int exit_status;
  } cases[] = {
      {Status::Failed("no city 'X'"), StatusKind::kFailed, 1},
      {Status::Usage("unknown option '--x'"), StatusKind::kUsage, 2},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.status.ok());
    EXPECT_EQ(c.status.kind(), c.kind);
    EXPECT_EQ(c.status.exit_status(), c.exit_status);
  }
  EXPECT_EQ(cases[0].status.message(), "no city 'X'");
  EXPECT_EQ(cases[1].status.message(), "unknown option '--x'");
}

}  // namespace
}  // namespace airdist
