#include "dialogue/program.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/console/recording_sink.h"
#include "testing/console/screen_model.h"
#include "testing/console/scripted_keys.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

struct RunResult {
  RunOutcome outcome;
  ScreenModel screen;
};

RunResult RunTyped(std::string_view typed) {
  ScriptedKeys keys(typed);
  RecordingSink sink;
  RunResult run{RunProgram(keys, sink), {}};
  run.screen.Play(sink.bytes());
  EXPECT_EQ(run.screen.fault(), "");
  return run;
}

// The steps of the dialogue, one letter per screen row that shows one:
// O origin prompt, D destination prompt, C choice prompt, R report,
// N "NO CITY SELECTED", A "RUN AGAIN? ". An origin prompt must follow an
// empty row.
std::string Steps(const ScreenModel& screen) {
  struct Step {
    char letter;
    std::string_view row_start;
  };
  const Step kSteps[] = {
      {'O', kOriginShown},    {'D', kDestinationShown},
      {'C', kChoiceShown},    {'R', "THE DISTANCE FROM "},
      {'N', kNoCitySelected}, {'A', kRunAgainShown},
  };
  std::string steps;
  for (size_t row = 0; row < screen.RowCount(); ++row) {
    const std::string line = screen.Row(row) + ' ';
    for (const Step& step : kSteps) {
      if (line.rfind(step.row_start, 0) != 0) continue;
      steps += step.letter;
      if (step.letter == 'O' && !screen.Row(row - 1).empty()) steps += '!';
    }
  }
  return steps;
}

TEST(MainLoop, CyclesUntilTheAnswerIsNotYes) {
  const RunResult run = RunTyped(
      "LONDON\nPARIS\nY\n"           // a report
      "X\n0\ny\n"                    // no origin: no destination asked
      "LONDON\nX\n-3\nyes\n"         // no destination
      "ROME\n251\nROME\n252\nN\n");  // chosen by number both times
  EXPECT_EQ(run.outcome, RunOutcome::kNormalEnd);
  EXPECT_EQ(Steps(run.screen),
            "ODRA"
            "OCNA"
            "ODCNA"
            "OCDCRA");
  // The run ends at the start of the line below the last answer.
  EXPECT_EQ(run.screen.Row(run.screen.row() - 1), kRunAgainShown + "N");
  EXPECT_EQ(run.screen.column(), 0u);
}

// The answer is yes when its first character, after the leading blanks
// and upper-casing, is Y.
TEST(MainLoop, TheRunAgainAnswer) {
  struct Case {
    const char* answer;
    bool again;
  };
  const Case cases[] = {
      {"Y", true},   {"y", true},     {"yes", true}, {"Yes please", true},
      {"  y", true}, {"\"Y\"", true}, {"N", false},  {"no", false},
      {"OK", false}, {"ja", false},   {"", false},   {" ", false},
      {",Y", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const RunResult run =
        RunTyped("X\n0\n" + std::string(c.answer) + "\nX\n0\nN\n");
    EXPECT_EQ(run.outcome, RunOutcome::kNormalEnd);
    EXPECT_EQ(Steps(run.screen), c.again ? "OCNAOCNA" : "OCNA");
  }
}

TEST(MainLoop, HowTheRunEnds) {
  struct Case {
    const char* typed;
    RunOutcome outcome;
    const char* steps;
  };
  const Case cases[] = {
      {"", RunOutcome::kInputEnded, "O"},
      {"LONDON\n", RunOutcome::kInputEnded, "OD"},
      {"X\n", RunOutcome::kInputEnded, "OC"},
      {"LONDON\nPARIS\n", RunOutcome::kInputEnded, "ODRA"},
      {"LONDON\nPARIS\nY\n", RunOutcome::kInputEnded, "ODRAO"},
      {"\n", RunOutcome::kRunTimeError, "O"},
      {"LONDON\n\n", RunOutcome::kRunTimeError, "OD"},
      {"Z\n40000\n", RunOutcome::kRunTimeError, "OC"},
      {"LONDON\nPARIS\nN\n", RunOutcome::kNormalEnd, "ODRA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const RunResult run = RunTyped(c.typed);
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(Steps(run.screen), c.steps);
  }
}

TEST(MainLoop, OnlyARunTimeErrorGivesExitStatus1) {
  EXPECT_EQ(ExitStatus(RunOutcome::kNormalEnd), 0);
  EXPECT_EQ(ExitStatus(RunOutcome::kInputEnded), 0);
  EXPECT_EQ(ExitStatus(RunOutcome::kOutputLost), 0);
  EXPECT_EQ(ExitStatus(RunOutcome::kRunTimeError), 1);
}

// A screen that takes `room` writes; the next one finds it gone, and it
// drops every later one, as the real one does.
class LosingSink : public ByteSink {
 public:
  explicit LosingSink(size_t room) : room_(room) {}
  void Write(std::string_view bytes) override {
    if (lost_) return;
    if (writes_ == room_) {
      lost_ = true;
      throw OutputLost{};
    }
    ++writes_;
    bytes_.append(bytes);
  }
  bool lost() const { return lost_; }
  const std::string& bytes() const { return bytes_; }

 private:
  size_t room_;
  size_t writes_ = 0;
  bool lost_ = false;
  std::string bytes_;
};

// Output lost at any write ends the run at once, quietly: as lost output,
// or as the run-time error whose report was being written.
TEST(MainLoop, OutputLostAtAnyWriteEndsTheRun) {
  for (const char* typed : {"LONDON\nPARIS\nN\n", "LONDON\n\n"}) {
    SCOPED_TRACE(typed);
    ScriptedKeys whole_keys(typed);
    RecordingSink whole;
    const RunOutcome end = RunProgram(whole_keys, whole);
    const size_t report = whole.bytes().rfind("\r\nError");
    for (size_t room = 0;; ++room) {
      ScriptedKeys keys(typed);
      LosingSink sink(room);
      const RunOutcome outcome = RunProgram(keys, sink);
      if (!sink.lost()) {
        EXPECT_EQ(outcome, end);
        EXPECT_EQ(sink.bytes(), whole.bytes());
        break;
      }
      ASSERT_EQ(whole.bytes().compare(0, sink.bytes().size(), sink.bytes()), 0);
      const bool in_report =
          report != std::string::npos && sink.bytes().size() >= report;
      ASSERT_EQ(outcome,
                in_report ? RunOutcome::kRunTimeError : RunOutcome::kOutputLost)
          << room;
    }
  }
}

}  // namespace
}  // namespace airdist
