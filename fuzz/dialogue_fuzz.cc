// Fuzzes the whole dialogue: the input bytes are typed through a pipe, and
// the program must come back with a screen that a terminal shows as meant.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue/program.h"
#include "testing/console/recording_sink.h"
#include "testing/console/screen_model.h"
#include "testing/console/scripted_keys.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view screen, size_t at) {
  const size_t from = at > 160 ? at - 160 : 0;
  const std::string context(screen.substr(from, at + 40 - from));
  std::fprintf(stderr, "invariant broken at byte %zu: %s\n...%s...\n", at, what,
               context.c_str());
  std::abort();
}

// `row` is a prompt waiting for its answer, as the screen model gives it:
// without the blank at its end.
bool IsPrompt(std::string_view row) {
  for (const std::string* shown :
       {&kOriginShown, &kDestinationShown, &kChoiceShown, &kRunAgainShown}) {
    if (row == std::string_view(*shown).substr(0, shown->size() - 1)) {
      return true;
    }
  }
  return false;
}

// The screen must hold only what a terminal shows as meant, and the run
// must end as its last lines say: after the error report, at a prompt with
// nothing typed, or at the start of the line below the run-again answer
// (which may wrap over up to four lines).
void CheckRun(RunOutcome outcome, std::string_view screen) {
  ScreenModel model;
  model.Play(screen);
  if (!model.fault().empty()) {
    Fail(model.fault().c_str(), screen, model.fault_offset());
  }
  const std::string last_row = model.Row(model.row());
  bool ended_as_said = false;
  switch (outcome) {
    case RunOutcome::kRunTimeError:
      ended_as_said = last_row.rfind("Error ", 0) == 0;
      break;
    case RunOutcome::kInputEnded:
      ended_as_said =
          IsPrompt(last_row) && model.column() == last_row.size() + 1;
      break;
    case RunOutcome::kNormalEnd:
      for (size_t up = 1; up <= 4 && up <= model.row(); ++up) {
        if (model.Row(model.row() - up).rfind("RUN AGAIN?", 0) == 0) {
          ended_as_said = model.column() == 0;
        }
      }
      break;
    case RunOutcome::kOutputLost:  // a recording sink is never lost
      break;
  }
  if (!ended_as_said) Fail("the run ended otherwise", screen, screen.size());
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  airdist::ScriptedKeys keys(
      std::string_view(reinterpret_cast<const char*>(data), size));
  airdist::RecordingSink screen;
  airdist::CheckRun(airdist::RunProgram(keys, screen), screen.bytes());
  return 0;
}
