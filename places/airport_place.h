// Airports as places of the command line. A code (IATA three letters, ICAO
// four, any case) is an airport where no name of the city table claims the
// text: the names win, so that every text that named a city still does.
// "@" and a code names the airport whatever the table holds ("@LOS" is
// Lagos, where "LOS" is LOS ANGELES).
#ifndef AIRDIST_PLACES_AIRPORT_PLACE_H_
#define AIRDIST_PLACES_AIRPORT_PLACE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airports/airport_table.h"
#include "cities/city_table.h"
#include "support/status.h"

namespace airdist {

// The sign of the explicit form.
inline constexpr char kAirportSign = '@';

// The most airports a miss suggests.
inline constexpr size_t kHintedAirports = 5;

// Airport `index` of the built-in table as a record of kind kAirport: its
// name its code (IATA, else ICAO), its number `index`, its degrees
// rounded to singles, west positive, +0 for a zero.
CityRecord AirportRecord(int index);

// The airport's words for a format with room: "London Heathrow Airport,
// London" (the city left out when empty or in the name already).
std::string AirportWords(const CityRecord& airport);

// The name a format with room prints: an airport's code and its words,
// "LHR (London Heathrow Airport, London)"; any other place's name.
std::string NameWithWords(const CityRecord& place);

// The index of the airport whose code `text` (trimmed, not yet upper case)
// is, when it is three or four letters; none otherwise.
std::optional<int> AirportOfCode(std::string_view text);

// True when `text` begins with the sign: an airport, never a position.
inline bool IsExplicitAirport(std::string_view text) {
  return !text.empty() && text.front() == kAirportSign;
}

// `text` in the explicit form: "@" and a code. The airport's index, or a
// message ("no airport code '@XQZ'; did you mean @XQA, @XQB?"); none when
// `text` does not begin with "@".
std::optional<std::pair<int, Status>> ReadExplicitAirport(
    std::string_view text);

// When `text` (trimmed) is an airport's code but was read as `read`, a
// row of the table (a name wins): what the other reading would have
// been, "LOS is 169 LOS ANGELES here; the airport LOS (Murtala Muhammed
// International Airport, Lagos) is @LOS". None otherwise.
std::optional<std::string> OtherReading(std::string_view text,
                                        const CityRecord& read);

// Codes one letter away from `upper_code` (changed, or two neighbours
// swapped), at most `limit` of them, in the table's order, each with the
// sign: "@LHR".
std::vector<std::string> NearCodes(std::string_view upper_code, size_t limit);

// For `status`, the failure of a text that named no city: when its
// message suggests nothing and `text` has four characters or more, adds
// the airports (at most five) whose name or city holds it: "no city
// 'heathrow'; did you mean @LHR (London Heathrow Airport)?".
void AddAirportHint(std::string_view text, Status& status);

// The indexes of the airports whose code, name or city holds `text` (any
// case, ASCII letters folded), those whose code, name or city begins with
// it first; each group in the table's order. All airports for an empty
// text.
std::vector<int> AirportsMatching(std::string_view text);

}  // namespace airdist

#endif  // AIRDIST_PLACES_AIRPORT_PLACE_H_
