// The csv format (RFC 4180, but lines end with LF): a header, then a row
// per leg, distances with one decimal and no grouping, the arc with four:
//   origin_number,origin,destination_number,destination,arc_degrees,
//   statute_miles,nautical_miles,kilometers
// A route's total is a row with empty numbers and TOTAL as both names. The
// table's rows are number,name,latitude,longitude, north and east
// positive.
#ifndef AIRDIST_CLI_CSV_FORMAT_H_
#define AIRDIST_CLI_CSV_FORMAT_H_

#include <string_view>

#include "cli/writers.h"

namespace airdist {

// A field as csv needs it: in double quotes, with its quotes doubled, when
// it holds a comma, a quote, a CR or an LF; else as it is.
Text CsvField(std::string_view field);

class CsvLegWriter : public LegWriter {
 public:
  explicit CsvLegWriter(ByteSink& sink) : sink_(sink) {}
  void Begin() override;
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override;

 private:
  ByteSink& sink_;
};

class CsvListWriter : public ListWriter {
 public:
  explicit CsvListWriter(ByteSink& sink) : sink_(sink) {}
  void Begin() override;
  void WriteCity(const NumberedCity& city) override;

 private:
  ByteSink& sink_;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_CSV_FORMAT_H_
