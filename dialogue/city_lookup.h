// Turns what the user typed for a city into a CityNumber: one character
// lists that letter's block in three columns; more characters list the
// cities whose names begin with the text; one match is taken at once,
// otherwise the user chooses a number, or 0 to give up.
#ifndef AIRDIST_DIALOGUE_CITY_LOOKUP_H_
#define AIRDIST_DIALOGUE_CITY_LOOKUP_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "cities/city_table.h"
#include "console/console_input.h"
#include "console/console_output.h"
#include "support/text.h"

namespace airdist {

class CityLookup {
 public:
  CityLookup(const CityTable& table, const LetterIndex& letter_index,
             ConsoleOutput& out, ConsoleInput& in)
      : table_(table), letter_index_(letter_index), out_(out), in_(in) {}

  // Returns a CityNumber from 1 to CityCount, or 0 or less when no city was
  // chosen. An empty `typed_text` raises error 5; a chosen number outside
  // the 16-bit range raises error 6. A text that does not begin with a
  // letter A to Z has an empty block, and a chosen number above CityCount
  // chooses no city, so nothing outside the tables is ever read. None
  // when the input ended at the choice's prompt (see PromptAndRead).
  std::optional<int16_t> LookupCity(const Text& typed_text);

 private:
  std::string_view Name(int16_t n) const {
    return table_.names[static_cast<size_t>(n)];
  }
  std::optional<int16_t> MatchPrefix(const Text& typed_text);
  void ListLetterBlock();
  std::optional<int16_t> ChooseCityNumber();

  const CityTable& table_;
  const LetterIndex& letter_index_;
  ConsoleOutput& out_;
  ConsoleInput& in_;
  int16_t block_first_ = 1;
  int16_t block_last_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_DIALOGUE_CITY_LOOKUP_H_
