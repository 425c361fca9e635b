// The one-line report of a run-time error.
#ifndef AIRDIST_DIALOGUE_ERROR_REPORT_H_
#define AIRDIST_DIALOGUE_ERROR_REPORT_H_

#include "console/console_output.h"
#include "support/run_time_error.h"

namespace airdist {

// Writes a new line, then "Error", the number's text, " at pgm-ctr:" and
// the position's text: "\r\nError 5  at pgm-ctr: 410 ". The cursor stays
// after the final blank.
void ErrorReport(ConsoleOutput& out, const RunTimeError& error);

}  // namespace airdist

#endif  // AIRDIST_DIALOGUE_ERROR_REPORT_H_
