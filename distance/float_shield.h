// Keeps a library's floating-point status flags away from the program's
// fault checks: the flags are saved and cleared on construction and put
// back as they were on destruction, whatever the code between raised.
#ifndef AIRDIST_DISTANCE_FLOAT_SHIELD_H_
#define AIRDIST_DISTANCE_FLOAT_SHIELD_H_

#include <cfenv>

namespace airdist {

class FloatShield {
 public:
  FloatShield() { std::feholdexcept(&saved_); }
  ~FloatShield() { std::fesetenv(&saved_); }
  FloatShield(const FloatShield&) = delete;
  FloatShield& operator=(const FloatShield&) = delete;

 private:
  std::fenv_t saved_;
};

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_FLOAT_SHIELD_H_
