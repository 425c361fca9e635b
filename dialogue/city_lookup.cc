#include "dialogue/city_lookup.h"

#include <string_view>

#include "dialogue/prompts.h"
#include "support/run_time_error.h"

namespace airdist {

std::optional<int16_t> CityLookup::LookupCity(const Text& typed_text) {
  const int letter_number =
      FirstCode(typed_text, ErrorPosition::kLookupLetter) - 64;
  if (letter_number >= 1 && letter_number <= 26) {
    const size_t k = static_cast<size_t>(letter_number);
    block_first_ = static_cast<int16_t>(letter_index_[k - 1] + 1);
    block_last_ = letter_index_[k];
  } else {
    // Not a letter: no city is filed under it.
    block_first_ = 1;
    block_last_ = 0;
  }
  if (TextLength(typed_text) <= 1) {
    ListLetterBlock();
    return ChooseCityNumber();
  }
  return MatchPrefix(typed_text);
}

std::optional<int16_t> CityLookup::MatchPrefix(const Text& typed_text) {
  // The name's first characters compared where they stand: the same
  // answer as taking its left part of the typed length and comparing that
  // (a name shorter than the text is never equal to it). The second
  // character (LookupCity gives two or more), compared first, sets most
  // names of the block aside without a call.
  const std::string_view typed = typed_text;
  int16_t last_match = 0;
  int16_t match_count = 0;
  for (int16_t n = block_first_; n <= block_last_; ++n) {
    const std::string_view name = Name(n);
    if (name.size() < typed.size() ||
        (typed.size() > 1 && name[1] != typed[1]) ||
        name.compare(0, typed.size(), typed) != 0) {
      continue;
    }
    out_.NumberItem(n);
    out_.ZoneStep();
    out_.StringItem(Name(n));
    out_.EndOfLine();
    last_match = n;
    ++match_count;
  }
  if (match_count == 1) return last_match;
  if (last_match == 0) ListLetterBlock();
  return ChooseCityNumber();
}

void CityLookup::ListLetterBlock() {
  for (int16_t n = block_first_; n <= block_last_; ++n) {
    out_.NumberItem(n);
    out_.StringItem(Name(n));
    out_.MoveToColumn(static_cast<int16_t>((n % 3) * 24));
  }
}

std::optional<int16_t> CityLookup::ChooseCityNumber() {
  out_.EndOfLine();
  out_.StringItem(kChooseLine);
  out_.EndOfLine();
  if (!in_.PromptAndRead(kChoicePrompt, true)) return std::nullopt;
  const int16_t number = RoundToInt16(in_.TakeNumberField());
  StatementEndCheck(ErrorPosition::kChooseCityNumber);
  // The table ends at CityCount; a larger number names no city.
  return number > kCityCount ? 0 : number;
}

}  // namespace airdist
