// The places of a batch record: its fields read as places, or one message
// that says what is wrong with the record as a whole.
#ifndef AIRDIST_CLI_BATCH_PLACES_H_
#define AIRDIST_CLI_BATCH_PLACES_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "cities/city_table.h"
#include "places/place.h"
#include "support/status.h"

namespace airdist {

// The most failing fields of a batch record its message names one by one.
inline constexpr size_t kListedFieldErrors = 3;

// Reads each of `fields` by `reader` into `places`, cleared first. Ok when
// there are two or more and all read; else Failed, its message as it
// follows "line N: ": "expected two or more cities, separated by commas"
// for fewer than two fields; else the first kListedFieldErrors bad
// fields' messages, joined by "; " (an empty field is "no origin", "no
// destination" or "no city in field N"), then "; and N more bad fields"
// for the rest, so that a line of commas gives a message of a bounded
// length. When Ok, `places` holds one place for each field, in order.
Status ReadBatchPlaces(const std::vector<std::string_view>& fields,
                       PlaceReader& reader, std::vector<CityRecord>* places);

}  // namespace airdist

#endif  // AIRDIST_CLI_BATCH_PLACES_H_
