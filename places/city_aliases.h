// The usual spellings of the table's names that the table spells otherwise
// (SACRAMENTO for its SACREMENTO, BRUSSELS for BRUSSELLS), and a few forms
// people write (FORT WORTH, SAINT LOUIS, the cities' names of today): a
// short list, reviewed name by name, that the command line reads too. The
// table and the dialogue keep their own names; every output prints them.
#ifndef AIRDIST_PLACES_CITY_ALIASES_H_
#define AIRDIST_PLACES_CITY_ALIASES_H_

#include <span>
#include <string_view>

namespace airdist {

struct CityAlias {
  std::string_view alias;  // upper case, as the table's names are written
  std::string_view name;   // the table's own name, of one row or twins
};

// Sorted by alias; no alias is a table name or begins one, so that an
// alias is read only where no name of the table claims the text.
std::span<const CityAlias> CityAliases();

}  // namespace airdist

#endif  // AIRDIST_PLACES_CITY_ALIASES_H_
