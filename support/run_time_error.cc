#include "support/run_time_error.h"

#include <cfenv>
#include <cmath>

namespace airdist {
namespace {

constexpr int kWatchedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

int pending_error = 0;

// Moves faults that the hardware recorded in its status flags into the
// pending error. An invalid operation goes before a division by zero, which
// goes before an overflow. Underflow and inexact results are not faults.
void CollectFloatingFlags() {
  const int raised = std::fetestexcept(kWatchedFlags);
  if (raised == 0) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  if (raised & FE_INVALID) {
    NoteArithmeticFault(kIllegalArgument);
  } else if (raised & FE_DIVBYZERO) {
    NoteArithmeticFault(kDivisionByZero);
  } else {
    NoteArithmeticFault(kOverflow);
  }
}

}  // namespace

void NoteArithmeticFault(int number) {
  if (pending_error == 0) pending_error = number;
}

int PendingArithmeticError() {
  CollectFloatingFlags();
  return pending_error;
}

bool ArithmeticFaultRaised() {
  return pending_error != 0 || std::fetestexcept(kWatchedFlags) != 0;
}

void ClearFloatingFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

void ResetArithmetic() {
  // The default environment rounds to nearest, carries the x87 64-bit
  // significand, keeps denormals and has every flag clear.
  std::fesetenv(FE_DFL_ENV);
  pending_error = 0;
}

void RaiseRunTimeError(int number, ErrorPosition where) {
  const int pending = PendingArithmeticError();
  ResetArithmetic();
  throw RunTimeError{pending != 0 ? pending : number, where};
}

void StatementEndCheck(ErrorPosition where) {
  if (PendingArithmeticError() != 0) RaiseRunTimeError(0, where);
}

int16_t RoundToInt16(long double value) {
  // Earlier faults of the same statement keep their place in the order.
  CollectFloatingFlags();
  const long double rounded = std::nearbyintl(value);
  if (!(rounded >= -32768.0L && rounded <= 32767.0L)) {
    NoteArithmeticFault(kOverflow);
    return 0;
  }
  return static_cast<int16_t>(rounded);
}

}  // namespace airdist
