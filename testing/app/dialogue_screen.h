// Test support: the whole dialogue on a pseudo-terminal (PtySession) up to
// its first prompt, and the screen its output leaves, row by row.
#ifndef AIRDIST_TESTING_APP_DIALOGUE_SCREEN_H_
#define AIRDIST_TESTING_APP_DIALOGUE_SCREEN_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "testing/app/pty_session.h"
#include "testing/console/screen_model.h"
#include "testing/dialogue/shown_prompts.h"

namespace airdist {

// The rows of the screen a terminal shows for `output`.
inline std::vector<std::string> ScreenRows(const std::string& output) {
  ScreenModel screen;
  screen.Play(output);
  std::vector<std::string> rows;
  for (size_t row = 0; row < screen.RowCount(); ++row) {
    rows.push_back(screen.Row(row));
  }
  return rows;
}

// What the echo leaves on the screen after `prompt`, on the prompt's row.
inline std::string EntryShown(const std::string& output,
                              const std::string& prompt) {
  ScreenModel screen;
  screen.Play(output);
  const size_t row = screen.FindRow(prompt);
  if (row == ScreenModel::kNoRow) return "(no prompt)";
  return screen.Row(row).substr(prompt.size());
}

// Waits until the program has set the terminal raw and shown its first
// prompt, the origin's; fails the test when it does not.
inline void StartProgram(PtySession& session) {
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.WaitRaw(true));
  ASSERT_TRUE(session.ReadUntil(kOriginShown));
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_APP_DIALOGUE_SCREEN_H_
