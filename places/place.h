// How a place written on the command line becomes a record: a position
// (position_text.h) when LooksLikePosition says so, else a CITY of the
// table by the CityResolver. Every path that takes a CITY (arguments,
// routes, batch fields, --explain, --direct) comes through here, so all
// take the same places.
#ifndef AIRDIST_PLACES_PLACE_H_
#define AIRDIST_PLACES_PLACE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cities/city_table.h"
#include "places/city_resolver.h"
#include "support/status.h"

namespace airdist {

struct PlaceReading {
  // The row, or a position's record (see PositionRecord).
  CityRecord place;
  // Ok when found; else the resolver's or ReadPosition's, its message as
  // it follows "airdist: " or "line N: ".
  Status status;
};

// Reads `text`, blanks and tabs around it ignored. `resolver` must have
// been built over `table`. A row is looked for by the resolver's Find
// first (an exact name or a unique prefix, a batch's common case), and
// only when that fails by Resolve, which makes the message.
PlaceReading ReadPlace(const CityTable& table, const CityResolver& resolver,
                       std::string_view text);

// ReadPlace for many texts, a batch's: a position read is kept by its
// text, blanks around it aside, up to 512 of them, so a position repeated
// over a batch is read once.
// Reading is a pure function of the text, so what is kept is what would
// be read. A text that is no position, or a bad one, is read each time.
class PlaceReader {
 public:
  // `table` and `resolver` must outlive the reader.
  PlaceReader(const CityTable& table, const CityResolver& resolver)
      : table_(table), resolver_(resolver) {}

  PlaceReading Read(std::string_view text);

 private:
  struct KeptPosition {
    std::string text;  // empty in a free slot: no position is empty
    CityRecord place;
  };
  static constexpr size_t kKeptSlots = 1024;  // open addressing

  const CityTable& table_;
  const CityResolver& resolver_;
  std::vector<KeptPosition> kept_;  // made on the first position
  size_t kept_count_ = 0;
};

}  // namespace airdist

#endif  // AIRDIST_PLACES_PLACE_H_
