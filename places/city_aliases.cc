#include "places/city_aliases.h"

#include <array>

namespace airdist {
namespace {

// The table's misspellings, then other forms of its names.
constexpr std::array kAliases = {
    CityAlias{"ASHEVILLE", "ASHVILLE"},
    CityAlias{"BEIJING", "PEKING"},
    CityAlias{"BRUSSELS", "BRUSSELLS"},
    CityAlias{"FORT SMITH", "FT. SMITH"},
    CityAlias{"FORT WAYNE", "FT. WAYNE"},
    CityAlias{"FORT WORTH", "FT. WORTH"},
    CityAlias{"FT SMITH", "FT. SMITH"},
    CityAlias{"FT WAYNE", "FT. WAYNE"},
    CityAlias{"FT WORTH", "FT. WORTH"},
    CityAlias{"GAINESVILLE", "GAINSVILLE"},
    CityAlias{"GALLUP", "GALLOP"},
    CityAlias{"KOLKATA", "CALCUTTA"},
    CityAlias{"LANCASTER", "DATA LANCASTER"},
    CityAlias{"MONTEVIDEO", "MONTIVIDEO"},
    CityAlias{"MUMBAI", "BOMBAY"},
    CityAlias{"NIAGARA FALLS", "NIAGRA FALLS"},
    CityAlias{"SACRAMENTO", "SACREMENTO"},
    CityAlias{"SAINT JOSEPH", "ST. JOSEPH"},
    CityAlias{"SAINT LOUIS", "ST. LOUIS"},
    CityAlias{"SAINT PAUL", "ST. PAUL"},
    CityAlias{"SAINT PETERSBURG", "PETERSBURG"},
    CityAlias{"SAN BERNARDINO", "SAN BERNADINO"},
    CityAlias{"SANTA BARBARA", "SANTA BARBABRA"},
    CityAlias{"SAO PAULO", "SAO PAULA"},
    CityAlias{"ST JOSEPH", "ST. JOSEPH"},
    CityAlias{"ST LOUIS", "ST. LOUIS"},
    CityAlias{"ST PAUL", "ST. PAUL"},
    CityAlias{"ST PETERSBURG", "PETERSBURG"},
    CityAlias{"ST. PETERSBURG", "PETERSBURG"},
    CityAlias{"TEHRAN", "TEHERAN"},
    CityAlias{"WILKES BARRE", "WILKESBARRE"},
    CityAlias{"WILKES-BARRE", "WILKESBARRE"},
};

constexpr bool Sorted() {
  for (size_t i = 1; i < kAliases.size(); ++i) {
    if (!(kAliases[i - 1].alias < kAliases[i].alias)) return false;
  }
  return true;
}
static_assert(Sorted());

}  // namespace

std::span<const CityAlias> CityAliases() { return kAliases; }

}  // namespace airdist
