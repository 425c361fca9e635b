// How a CITY written on the command line becomes a row of the table. Blanks
// around it are ignored and case does not matter. In this order:
//  - a whole number 1 to kCityCount, or "#" and one, is that row;
//  - the exact name: rows that share the name and have identical
//    coordinates (the two ROMEs) count as one, the first of them; rows that
//    share it with other coordinates are ambiguous;
//  - else the rows whose name begins with it, if they count as one;
//  - else, where no name matches at all, an alias (city_aliases.h): the
//    rows of the alias it is, or else of the aliases it begins.
// The whole table is searched, whatever block a name is filed under.
#ifndef AIRDIST_PLACES_CITY_RESOLVER_H_
#define AIRDIST_PLACES_CITY_RESOLVER_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cities/city_table.h"
#include "cities/name_index.h"
#include "places/message_text.h"  // the messages' quotes, for its users too
#include "support/status.h"

namespace airdist {

struct Resolution {
  int16_t number = 0;  // 1 to kCityCount when the city was found
  // Otherwise Failed, and why not, as a message follows "airdist: ": "no
  // city 'X'; did you mean 190 MONTIVIDEO?" or "'NEW' matches 8 cities:
  // 197 NEW BEDFORD, ...; give a number".
  Status status;
};

// The most candidates a message lists before it gives the count of the
// rest; and the most suggestions it makes for a name that matches nothing.
inline constexpr size_t kListedCandidates = 20;
inline constexpr size_t kListedSuggestions = 5;

class CityResolver {
 public:
  // `table` must be filled and outlive the resolver. The built-in table's
  // index was made at compile time; any other's is made here.
  explicit CityResolver(const CityTable& table);

  Resolution Resolve(std::string_view text) const;

  // Resolve(text).number when it is not 0, found without allocating: a
  // hash of the exact names, then the range of the sorted names that
  // begin with the text. 0 where Resolve finds no single city (its message
  // is Resolve's to make).
  int16_t Find(std::string_view text) const;

  // The rows whose name begins with `prefix` (blanks around it ignored, any
  // case), in table order; all rows for an empty prefix.
  std::vector<int16_t> WithPrefix(std::string_view prefix) const;

  // For a route whose cities did not all resolve: a message for each run
  // of consecutive `words`, one of which fails alone, that joined by
  // blanks name a city or begin names ("'new york jfk' is one name: quote
  // it, as in airdist 'NEW YORK JFK' LONDON"; an ambiguous run also lists
  // its cities). Each run is the longest from where it begins; none when
  // no run matches.
  std::vector<std::string> SplitNames(
      const std::vector<std::string>& words) const;

 private:
  // The rows of the aliases (city_aliases.h) that are `text` (upper
  // case), or else begin with it, in table order.
  std::vector<int16_t> Aliased(std::string_view text) const;
  // Rows named exactly `name` (upper case), in table order.
  std::vector<int16_t> Named(std::string_view name) const;
  // Rows whose name begins with `prefix` (upper case), in table order.
  std::vector<int16_t> Prefixed(std::string_view prefix) const;
  // True when every row of `rows` has the name and the coordinates of the
  // first.
  bool AllIdentical(const std::vector<int16_t>& rows) const;
  Resolution FromMatches(std::string_view text,
                         const std::vector<int16_t>& rows) const;

  const CityTable& table_;
  std::unique_ptr<const NameIndex> own_index_;  // for a table not built in
  const NameIndex& index_;
};

// Blanks and tabs at both ends removed. Inline: called on every field of
// a batch, most often on one trimmed already.
inline std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// "197 NEW BEDFORD, 198 NEW DELHI (28.6167,77.2167), 199 NEW DELHI
// (28.6333,77.2)" for the first `limit` rows, then " and N more" for the
// rest: a row whose name another of `rows` shares is followed by its
// position, so that a reader can tell which number to give.
std::string ListOfCities(const CityTable& table,
                         const std::vector<int16_t>& rows, size_t limit);

}  // namespace airdist

#endif  // AIRDIST_PLACES_CITY_RESOLVER_H_
