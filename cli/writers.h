// The output formats of the command line, each a small writer over the
// per-leg results (leg.h) or over rows of the table. A writer is given the
// records in output order and writes each as soon as it has it, one
// record a line, ended by LF, so a batch streams.
#ifndef AIRDIST_CLI_WRITERS_H_
#define AIRDIST_CLI_WRITERS_H_

#include <memory>

#include "cli/leg.h"
#include "console/byte_sink.h"

namespace airdist {

enum class Format { kText, kCsv, kJson, kGeoJson, kSvg };

// What the leg writers add to every leg.
struct LegLayout {
  bool course = false;  // text: a line of the two courses
  bool points = false;  // text, csv, json: the points along the path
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
  virtual void End() {}
};

class ListWriter {
 public:
  virtual ~ListWriter() = default;
  virtual void Begin() {}
  virtual void WriteCity(const CityRecord& city) = 0;
  virtual void End() {}
};

// Writers into `sink`, which must outlive them. The geojson and svg formats
// always draw the points and the table as a point for each row.
std::unique_ptr<LegWriter> MakeLegWriter(Format format, ByteSink& sink,
                                         const LegLayout& layout = {});
std::unique_ptr<ListWriter> MakeListWriter(Format format, ByteSink& sink);

}  // namespace airdist

#endif  // AIRDIST_CLI_WRITERS_H_
