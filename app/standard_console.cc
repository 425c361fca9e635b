#include "app/standard_console.h"

#include <unistd.h>

#include "console/fd_keys.h"
#include "console/fd_sink.h"
#include "console/terminal.h"
#include "app/error_report.h"

namespace airdist {
namespace {

class StandardRelease : public ConsoleRelease {
 public:
  void set_sink(FdSink* sink) { sink_ = sink; }

  // The output first, while the terminal is as the program used it.
  void Release() override {
    if (sink_ != nullptr) sink_->Flush();
    ReleaseConsole();
  }

 private:
  FdSink* sink_ = nullptr;
};

}  // namespace

void RunOnStandardConsole(Dialogue dialogue) {
  // Static: a stop can come from within a flush, deep in the dialogue.
  static StandardRelease release;
  IgnoreBrokenPipe();
  const bool terminal = IsTerminal(STDIN_FILENO) && EnterRawMode(STDIN_FILENO);

  FdSink sink(STDOUT_FILENO, [] { ProgramStop(release); });
  release.set_sink(&sink);
  FdKeySource keys(
      STDIN_FILENO,
      terminal ? KeyDecoder::Mode::kTerminal : KeyDecoder::Mode::kPipe,
      [&sink] { sink.Flush(); }, ResumeNotice());
  dialogue(keys, sink);
  ProgramStop(release);
}

}  // namespace airdist
