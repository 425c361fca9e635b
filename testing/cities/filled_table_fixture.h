// Test support: the city table's tests' fixture, the table reserved and
// filled once for a suite (not the loaded table of table_city.h, whose
// FilledTable() it would hide: include one or the other), and a single's
// bits and the single nearest a decimal text.
#ifndef AIRDIST_TESTING_CITIES_FILLED_TABLE_FIXTURE_H_
#define AIRDIST_TESTING_CITIES_FILLED_TABLE_FIXTURE_H_

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cities/city_table.h"
#include "cities/name_index.h"
#include "support/run_time_error.h"

namespace airdist {

inline uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

// The single nearest to the decimal value of `text`.
inline float NearestSingle(const char* text) {
  return std::strtof(text, nullptr);
}

class FilledTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetArithmetic();
    ReserveCityTable(table_);
    FillCityTable(table_, letter_index_);
  }
  static size_t N(int number) { return static_cast<size_t>(number); }

  inline static CityTable table_;
  inline static LetterIndex letter_index_{};
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_CITIES_FILLED_TABLE_FIXTURE_H_
