// The nearest queries' fast path: a batch's query whose legs the double
// paths decide (DecideSphereLeg) is ranked by their arcs and written by the
// format's fast rows straight from their digits; a leg they do not decide
// is measured and written by the format's LegWriter, in its place among
// the rows. The bytes are those of the general path, which measures and
// writes every leg.
#ifndef AIRDIST_CLI_FAST_NEAR_H_
#define AIRDIST_CLI_FAST_NEAR_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cities/city_table.h"
#include "cli/options.h"
#include "distance/sphere.h"
#include "formats/decided_leg.h"
#include "formats/fast_rows.h"
#include "formats/leg.h"
#include "formats/writers.h"
#include "places/near_places.h"
#include "support/text.h"

namespace airdist {

class FastNear {
 public:
  // Whether the fast path covers `options`: a batch of queries, and the
  // options the batch's fast rows cover (FastBatch::Covers).
  static bool Covers(const Options& options);

  // Everything given must outlive this; `meter` is the general path's, its
  // courses rounded at `decimals`, the decimals of `rows`.
  FastNear(const NearPlaces& places, const LegMeter& meter,
           const AngleConstants& angles, int decimals,
           std::unique_ptr<FastRows> rows);

  // The legs from `from` to its `count` nearest of `kinds` (as
  // NearPlaces::Nearest ranks them), numbered `line`, where the fast path
  // takes the query: the decided ones by the fast rows, the others by
  // `writer`. False, nothing written, where it does not (a fault pending,
  // an origin the double paths refuse).
  bool Answer(const CityRecord& from, size_t count, uint8_t kinds, long line,
              LegWriter& writer);

 private:
  // A place of the list as its legs take it, made on its first leg.
  struct Destination {
    SphereCity prepared;           // LegMeter::PrepareDestination's
    std::optional<NearCity> near;  // NearCityOf's, none where refused
    bool prepared_made = false;
    bool near_tried = false;
    bool has_text = false;  // made on its first row
    Text text;              // FastRows::PlaceText's
  };
  // What a leg is ranked and written by.
  struct Measured {
    long double kilometers;  // as the leg's figures hold them
    uint32_t index;          // in the list
    // Where the fast path leaves it, the leg in general_, else -1.
    int32_t general;
    DecidedLeg leg;
  };

  // Place `index`'s destination; `clean` (no fault pending) made false
  // where its preparation raised one.
  Destination& DestinationAt(uint32_t index, bool& clean);

  const NearPlaces& places_;
  const LegMeter& meter_;
  const AngleConstants& angles_;
  int decimals_;
  std::unique_ptr<FastRows> rows_;
  std::vector<Destination> destinations_;  // by list index, made at once
  std::vector<Leg> general_;               // kept from query to query
  NearPlaces::NearestRoom<Measured> room_;
  Text origin_text_;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_FAST_NEAR_H_
