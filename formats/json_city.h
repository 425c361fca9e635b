// A place as the json formats write it: a row, a position or an airport,
// as one object of its number, name and degrees, and an airport's codes,
// name, city, country and kind after them.
#ifndef AIRDIST_FORMATS_JSON_CITY_H_
#define AIRDIST_FORMATS_JSON_CITY_H_

#include <nlohmann/json.hpp>

#include "cities/city_table.h"

namespace airdist {

// A place's "number": a row's CityNumber, null for a position or an
// airport.
nlohmann::ordered_json NumberOrNull(const CityRecord& city);
// {"number":167,"name":"LONDON","latitude":51.5,"longitude":0}; an
// airport's object goes on with "iata", "icao" (null where it has none),
// "airport", "city", "country" and "kind".
nlohmann::ordered_json CityObject(const CityRecord& city);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_JSON_CITY_H_
