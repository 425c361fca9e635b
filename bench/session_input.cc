// Writes the input of the scripted session benchmark, for bench/run:
//
//   session_input CYCLES DIALOGUE PAIRS [BATCH]
//
// DIALOGUE gets the typed lines of CYCLES cycles of airdist: an origin, a
// destination and "Y", the last run-again answer being "N". Each city is
// typed by its whole name, and only cities whose name gives a single match
// within their letter's block are used, so that no choice prompt comes up.
// PAIRS gets the same city pairs for GeodSolve -i, one line per cycle:
// "lat1 lon1 lat2 lon2" in degrees, east positive (the table counts west
// positive). BATCH, when named, gets the same pairs for airdist --batch:
// "ORIGIN,DESTINATION" by name, one a line. Prints the number of cities
// that the pairs are drawn from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cities/city_table.h"

namespace {

using airdist::CityTable;
using airdist::kCityCount;
using airdist::LetterIndex;

// True when typing the whole name of city `number` lists that city alone.
bool IsSingleMatch(const CityTable& table, const LetterIndex& index,
                   int16_t number) {
  const std::string_view name = table.names[number];
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return false;
  int letter = name[0] - 'A' + 1;
  int16_t first = static_cast<int16_t>(index[letter - 1] + 1);
  int16_t last = index[letter];
  int matches = 0;
  bool self = false;
  for (int16_t n = first; n <= last; ++n) {
    const std::string_view other = table.names[n];
    if (other.compare(0, name.size(), name) == 0) {
      ++matches;
      self = self || n == number;
    }
  }
  return matches == 1 && self;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s CYCLES DIALOGUE PAIRS [BATCH]\n", argv[0]);
    return 2;
  }
  long cycles = std::atol(argv[1]);
  const airdist::BuiltInCities built_in = airdist::LoadBuiltInCities();
  const CityTable& table = built_in.table;
  const LetterIndex& index = built_in.letter_index;

  std::vector<int16_t> cities;
  for (int16_t n = 1; n <= kCityCount; ++n) {
    if (IsSingleMatch(table, index, n)) cities.push_back(n);
  }
  if (cities.size() < 2) {
    std::fprintf(stderr, "no cities that give a single match\n");
    return 1;
  }

  std::FILE* dialogue = std::fopen(argv[2], "w");
  std::FILE* pairs = std::fopen(argv[3], "w");
  std::FILE* batch = argc == 5 ? std::fopen(argv[4], "w") : nullptr;
  if (dialogue == nullptr || pairs == nullptr ||
      (argc == 5 && batch == nullptr)) {
    std::perror("fopen");
    return 1;
  }
  // A fixed walk through the pairs: the origin steps by one, the
  // destination by a step that is prime to the count, so every city
  // meets many others and no run is random.
  size_t count = cities.size();
  size_t step = 37 % count == 0 ? 1 : 37;
  for (long i = 0; i < cycles; ++i) {
    int16_t origin = cities[static_cast<size_t>(i) % count];
    int16_t destination =
        cities[(static_cast<size_t>(i) * step + count / 2) % count];
    std::fprintf(dialogue, "%s\n%s\n%s\n",
                 std::string(table.names[origin]).c_str(),
                 std::string(table.names[destination]).c_str(),
                 i + 1 < cycles ? "Y" : "N");
    std::fprintf(pairs, "%.9g %.9g %.9g %.9g\n", table.latitudes[origin],
                 -table.longitudes[origin], table.latitudes[destination],
                 -table.longitudes[destination]);
    if (batch != nullptr) {
      std::fprintf(batch, "%s,%s\n", std::string(table.names[origin]).c_str(),
                   std::string(table.names[destination]).c_str());
    }
  }
  if (std::fclose(dialogue) != 0 || std::fclose(pairs) != 0 ||
      (batch != nullptr && std::fclose(batch) != 0)) {
    std::perror("fclose");
    return 1;
  }
  std::printf("%zu\n", count);
  return 0;
}
