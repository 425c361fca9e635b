#include "dialogue/error_report.h"

namespace airdist {

void ErrorReport(ConsoleOutput& out, const RunTimeError& error) {
  out.EndOfLine();
  out.WriteText("Error");
  out.WriteText(NumberText(error.number));
  out.WriteText(" at pgm-ctr:");
  out.WriteText(NumberText(static_cast<int>(error.position)));
}

}  // namespace airdist
