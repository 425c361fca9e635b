// Test support: what a NumberField writes, as a string, and the picture
// FixedDecimals takes for a count of places.
#ifndef AIRDIST_TESTING_NUMBERS_WRITTEN_NUMBER_H_
#define AIRDIST_TESTING_NUMBERS_WRITTEN_NUMBER_H_

#include <cstddef>
#include <string>

#include "numbers/number_writer.h"

namespace airdist {

inline std::string Written(const NumberField& field, long double value) {
  char text[NumberField::kLongestText];
  return std::string(text, field.Write(value, text));
}

inline std::string WrittenUnpadded(const NumberField& field,
                                   long double value) {
  char text[NumberField::kLongestText];
  return std::string(text, field.WriteUnpadded(value, text));
}

// 15 integer positions, no grouping, a point and `places` decimals.
inline std::string FixedPicture(int places) {
  return std::string(15, '#') + "." +
         std::string(static_cast<size_t>(places), '#');
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_NUMBERS_WRITTEN_NUMBER_H_
