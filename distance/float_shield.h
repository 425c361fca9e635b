// Keeps a library's floating-point status flags away from the program's
// fault checks: the flags are saved on construction and put back as they
// were on destruction, whatever the code between raised. The code between
// may see the flags raised before it; none of it reads or clears them.
#ifndef AIRDIST_DISTANCE_FLOAT_SHIELD_H_
#define AIRDIST_DISTANCE_FLOAT_SHIELD_H_

#include <cfenv>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace airdist {

#if defined(__x86_64__)

// On x86-64 the flags live in two registers, the SSE unit's MXCSR and the
// x87 status word, both read in a few cycles, where feholdexcept and
// fesetenv store and load the whole x87 environment (some 60 to 190 ns a
// pair around a geodesic). The SSE flags are put back whole; of the x87
// ones, what the code between raised is cleared (it clears none).
class FloatShield {
 public:
  FloatShield() : csr_(_mm_getcsr()), x87_(X87Flags()) {}
  ~FloatShield() {
    const unsigned raised = X87Flags() & ~x87_;
    // feclearexcept clears the SSE flags too: MXCSR is put back after it.
    if (raised != 0) std::feclearexcept(static_cast<int>(raised));
    if (_mm_getcsr() != csr_) _mm_setcsr(csr_);
  }
  FloatShield(const FloatShield&) = delete;
  FloatShield& operator=(const FloatShield&) = delete;

 private:
  static unsigned X87Flags() {
    unsigned short status;
    __asm__ volatile("fnstsw %0" : "=m"(status) : : "memory");
    return status & FE_ALL_EXCEPT;
  }

  unsigned csr_;
  unsigned x87_;
};

#else

class FloatShield {
 public:
  FloatShield() { std::feholdexcept(&saved_); }
  ~FloatShield() { std::fesetenv(&saved_); }
  FloatShield(const FloatShield&) = delete;
  FloatShield& operator=(const FloatShield&) = delete;

 private:
  std::fenv_t saved_;
};

#endif

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_FLOAT_SHIELD_H_
