// The batch's fast path: a record of two places, each a row the resolver
// finds at once or a good position, whose leg the meter decides
// (LegMeter::Decide), written by the format's fast rows straight from its
// digits. Any other record is left to the general path, which measures and
// writes it by the format's LegWriter: the bytes are the same.
#ifndef AIRDIST_CLI_FAST_BATCH_H_
#define AIRDIST_CLI_FAST_BATCH_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cities/city_table.h"
#include "cli/options.h"
#include "formats/fast_rows.h"
#include "formats/leg.h"
#include "places/city_resolver.h"
#include "places/place.h"
#include "support/text.h"

namespace airdist {

class FastBatch {
 public:
  // Whether the fast path covers every option of `options`: the sphere,
  // no points, default units, the great circle, and a format with fast
  // rows. The gate: an option that changes a leg's figures or its row must
  // stop it here unless the fast rows write it too.
  static bool Covers(const Options& options);

  // Everything given must outlive this; `meter` is the general path's,
  // `resolver` one over `table`.
  FastBatch(const CityTable& table, const CityResolver& resolver,
            const LegMeter& meter, std::unique_ptr<FastRows> rows);

  // The row of batch line `line`, whose record split into `fields`, where
  // the fast path takes it; false, nothing written, where it does not.
  bool Write(long line, const std::vector<std::string_view>& fields);

 private:
  // A place of a record: the record the meter reads (a row's number, a
  // position's singles) and the place's text in the rows.
  struct Place {
    const CityRecord* record = nullptr;
    std::string_view text;
    CityRecord reading;  // the record, when it is not kept
    Text scratch;        // its text
  };
  // A field's record and text, kept by the field's text, blanks around it
  // aside. The key and the text, which a look-up reads, side by side.
  struct KeptText {
    std::string key;
    Text text;
    CityRecord record;
  };
  // Open addressing over kSlots slots, each the index of its entry from 1
  // (0 when free): the slots are small, so that a batch of few places
  // touches few pages.
  static constexpr size_t kSlots = 1024;

  // `field` as a Place into `place`; false where it is no row that the
  // resolver finds at once and no good position.
  bool Read(std::string_view field, Place& place);
  // Drops the entry made for a field that fails when `kept`; false.
  bool Unkept(bool kept);

  const CityTable& table_;
  const CityResolver& resolver_;
  const LegMeter& meter_;
  std::unique_ptr<FastRows> rows_;
  Place origin_;
  Place destination_;
  std::vector<uint16_t> slots_;  // made on the first record
  // Reserved for half the slots with the slots, so that it never moves an
  // entry; its pages are touched only as entries come.
  std::vector<KeptText> kept_;
  // Seen by ArithmeticFaultRaised since the general path last ran.
  bool no_fault_pending_ = false;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_FAST_BATCH_H_
