// Fuzzes the whole dialogue: the input bytes are typed through a pipe, and
// the program must come back with a screen that a terminal shows as meant.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/program.h"
#include "testing/recording_sink.h"
#include "console/console_output.h"
#include "testing/scripted_keys.h"

namespace airdist {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view screen, size_t at) {
  const size_t from = at > 160 ? at - 160 : 0;
  const std::string context(screen.substr(from, at + 40 - from));
  std::fprintf(stderr, "invariant broken at byte %zu: %s\n...%s...\n", at, what,
               context.c_str());
  std::abort();
}

// The bytes the console may send: printable characters, CR LF, BS, and
// the step up to the last column of the line above. Tracks the cursor so
// that no character goes past the right edge (the console breaks its lines
// itself and never relies on the device's wrapping) and no step goes up
// from the line the program started on.
void CheckScreen(std::string_view screen) {
  constexpr std::string_view kUp = "\x1b[A";
  constexpr std::string_view kToLastColumn = "\x1b[80G";
  int column = 0;
  size_t row = 0;
  for (size_t i = 0; i < screen.size(); ++i) {
    const char c = screen[i];
    if (c == '\r') {
      if (i + 1 == screen.size() || screen[i + 1] != '\n') {
        Fail("CR without LF", screen, i);
      }
      column = 0;
    } else if (c == '\n') {
      if (i == 0 || screen[i - 1] != '\r') Fail("LF without CR", screen, i);
      ++row;
    } else if (c == '\b') {
      if (column == 0) Fail("BS in the first column", screen, i);
      --column;
    } else if (screen.substr(i, kUp.size()) == kUp) {
      i += kUp.size();
      if (screen.substr(i, kToLastColumn.size()) != kToLastColumn) {
        Fail("cursor up without the move to column 80", screen, i);
      }
      if (column != 0) Fail("cursor up after the first column", screen, i);
      if (row == 0) Fail("cursor up from the first line", screen, i);
      --row;
      i += kToLastColumn.size() - 1;
      column = kLineWidth - 1;
    } else if (c >= 32 && c <= 126) {
      if (column == kLineWidth) Fail("a character past column 80", screen, i);
      ++column;
    } else {
      Fail("a byte the screen does not take", screen, i);
    }
  }
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  airdist::ScriptedKeys keys(
      std::string_view(reinterpret_cast<const char*>(data), size));
  airdist::RecordingSink screen;
  airdist::RunProgram(keys, screen);
  airdist::CheckScreen(screen.bytes());
  return 0;
}
