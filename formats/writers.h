// The writers of the output formats, each a small one over the per-leg
// results (leg.h) or over rows of the table. A writer is given the records
// in output order and writes each as soon as it has it, one record a line,
// ended by LF, so a batch streams.
#ifndef AIRDIST_FORMATS_WRITERS_H_
#define AIRDIST_FORMATS_WRITERS_H_

#include <cstddef>
#include <memory>
#include <string_view>

#include "console/byte_sink.h"
#include "formats/leg.h"
#include "places/unit_words.h"

namespace airdist {

// What the leg writers add to every leg.
struct LegLayout {
  bool course = false;  // text: a line of the two courses
  bool points = false;  // text, csv, json: the points along the path
  // csv, json: a batch's records, each led by the number of the input
  // line it answers and ended by an error, empty (null) but on a bad line;
  // geojson: the routes' totals as one member, each led by its line.
  bool lines = false;
  int decimals = 1;  // of the distances and courses, 0 to 9
  // text, csv, json: the distances written, in order; all three unless
  // chosen.
  UnitChoice units;
  // csv, json: a "track" field after the model's, the line measured
  // along (Track::named).
  bool track = false;
};

class LegWriter {
 public:
  virtual ~LegWriter() = default;
  // Before the first record (a csv header); called once, even when no
  // record follows.
  virtual void Begin() {}
  virtual void WriteLeg(const Leg& leg) = 0;
  // After the legs of a route of three or more cities.
  virtual void WriteTotal(const RouteTotal& total) = 0;
  // In place of the records of batch line `line`, which is bad: a record
  // of `message` with the figures left empty, where `lines` has the format
  // write one (csv, json); the others write nothing.
  virtual void WriteError(long line, std::string_view message) {
    static_cast<void>(line);
    static_cast<void>(message);
  }
  virtual void End() {}
};

// Room for one output row written in place, kept from row to row, so a
// row costs no allocation and no append per field.
class RowBuffer {
 public:
  // At least `size` bytes; what an earlier row wrote there is lost.
  char* Room(size_t size);

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
};

class ListWriter {
 public:
  virtual ~ListWriter() = default;
  virtual void Begin() {}
  // Begin for a list of airports (records of kind kAirport only).
  virtual void BeginAirports() { Begin(); }
  virtual void WriteCity(const CityRecord& city) = 0;
  virtual void End() {}
};

}  // namespace airdist

#endif  // AIRDIST_FORMATS_WRITERS_H_
