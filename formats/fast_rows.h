// A batch's common rows, written from a DecidedLeg straight into the
// sink's buffer (ByteSink::Room), each digit once where it stays: the
// bytes the format's LegWriter writes for the same leg measured on the
// sphere, in a batch, without points. The texts of the places are made
// once per place by PlaceText, so a row copies them whole.
#ifndef AIRDIST_FORMATS_FAST_ROWS_H_
#define AIRDIST_FORMATS_FAST_ROWS_H_

#include <memory>
#include <string_view>

#include "cities/city_table.h"
#include "console/byte_sink.h"
#include "formats/decided_leg.h"
#include "formats/writers.h"
#include "support/text.h"

namespace airdist {

class FastRows {
 public:
  virtual ~FastRows() = default;
  // What `place` stands as in a row, for WriteRow: csv its number and its
  // name field, json its object.
  virtual void PlaceText(const CityRecord& place, Text& text) const = 0;
  // The row of batch line `line` for the leg from the place of text
  // `origin` to that of `destination`, its figures `leg` at the
  // writer's decimals.
  virtual void WriteRow(long line, std::string_view origin,
                        std::string_view destination,
                        const DecidedLeg& leg) = 0;
};

// Rows into `sink`, which must outlive them, at `decimals` (0 to 9).
std::unique_ptr<FastRows> MakeCsvFastRows(ByteSink& sink, int decimals);
std::unique_ptr<FastRows> MakeJsonFastRows(ByteSink& sink, int decimals);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_FAST_ROWS_H_
