#include "app/error_report.h"

#include <cstdlib>

namespace airdist {

void ErrorReport(ConsoleOutput& out, const RunTimeError& error) {
  out.EndOfLine();
  out.WriteText("Error");
  out.WriteText(NumberText(error.number));
  out.WriteText(" at pgm-ctr:");
  out.WriteText(NumberText(static_cast<int>(error.position)));
}

void ProgramStop(ConsoleRelease& console) {
  console.Release();
  std::exit(0);
}

}  // namespace airdist
