// The json format: JSON Lines, one object per leg,
//   {"origin":{"number":167,"name":"LONDON","latitude":51.5,"longitude":0},
//    "destination":{...},"arc_degrees":3.0466,"statute_miles":211.1,
//    "nautical_miles":183.4,"kilometers":339.7}
// (on one line), then {"total":{"arc_degrees":...,...}} for a route; one
// {"number":...,"name":...,"latitude":...,"longitude":...} per row of the
// table. Coordinates are north and east positive (ISO 6709), the shortest
// decimals of the stored singles; the figures are those of the csv format.
#ifndef AIRDIST_CLI_JSON_FORMAT_H_
#define AIRDIST_CLI_JSON_FORMAT_H_

#include "cli/writers.h"

namespace airdist {

class JsonLegWriter : public LegWriter {
 public:
  explicit JsonLegWriter(ByteSink& sink) : sink_(sink) {}
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override;

 private:
  ByteSink& sink_;
};

class JsonListWriter : public ListWriter {
 public:
  explicit JsonListWriter(ByteSink& sink) : sink_(sink) {}
  void WriteCity(const NumberedCity& city) override;

 private:
  ByteSink& sink_;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_JSON_FORMAT_H_
