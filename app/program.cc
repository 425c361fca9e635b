#include "app/program.h"

#include "console/console_output.h"
#include "support/error_report.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

void PrintOpeningLines(ConsoleOutput& out) {
  for (int i = 0; i < 3; ++i) out.EndOfLine();
  out.StringItem("AIRLINE DISTANCES BETWEEN CITIES");
  out.EndOfLine();
  out.StringItem("PLEASE WAIT FOR ARRAYS TO BE SET UP.");
  out.EndOfLine();
  out.EndOfLine();
  out.EndOfLine();
  out.StringItem("If you are not sure of the spelling of a city,");
  out.EndOfLine();
  out.StringItem("type in only the first letters of which you are confident.");
  out.EndOfLine();
}

}  // namespace

void RunProgram(KeySource& keys, ByteSink& screen) {
  (void)keys;
  ResetArithmetic();
  ConsoleOutput out(screen);
  try {
    PrintOpeningLines(out);
  } catch (const RunTimeError& error) {
    ErrorReport(out, error);
  }
}

}  // namespace airdist
