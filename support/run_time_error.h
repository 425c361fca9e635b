// Run-time errors: the one way the program fails. An error is raised as a
// C++ exception that is caught once, at the top of the program, which writes
// the error report and stops. Faults of real arithmetic are noted where they
// happen (in the floating-point status flags or by NoteArithmeticFault) and
// raised by the StatementEndCheck that ends the statement.
#ifndef AIRDIST_SUPPORT_RUN_TIME_ERROR_H_
#define AIRDIST_SUPPORT_RUN_TIME_ERROR_H_

#include <cstdint>

#include "support/error_position.h"

namespace airdist {

// The error numbers the program raises.
constexpr int kIllegalArgument = 5;
constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;
constexpr int kOutOfTextSpace = 14;

struct RunTimeError {
  int number;  // 1 to 255
  ErrorPosition position;
};

// Raises the error `number` detected at `where`; an arithmetic fault that is
// still pending goes before it. Never returns.
[[noreturn]] void RaiseRunTimeError(int number, ErrorPosition where);

// Notes an arithmetic fault unless an earlier one is still pending.
void NoteArithmeticFault(int number);

// The pending arithmetic fault, 0 when none; faults recorded only in the
// floating-point status flags are noted first.
int PendingArithmeticError();

// Raises the pending arithmetic fault, if any, at `where`.
void StatementEndCheck(ErrorPosition where);

// True when a fault is pending or the status flags hold one; notes
// nothing. Statements run without their checks after a false answer give
// the same figures as with them when a second call answers false too;
// after a true one, ClearFloatingFlags and run them again with their
// checks, which then raise what those statements raise, where they do.
bool ArithmeticFaultRaised();

// Clears every floating-point status flag.
void ClearFloatingFlags();

// Sets the arithmetic settings: round to nearest with ties to even, the
// 64-bit significand for long double, no fault pending. Called at start.
void ResetArithmetic();

// Rounds to the nearest integer, ties to even. A result outside -32768 to
// 32767 (or a NaN) notes error 6 and gives 0; the caller's
// StatementEndCheck raises it.
int16_t RoundToInt16(long double value);

}  // namespace airdist

#endif  // AIRDIST_SUPPORT_RUN_TIME_ERROR_H_
