// The json format: JSON Lines, one object per leg,
//   {"origin":{"number":167,"name":"LONDON","latitude":51.5,"longitude":0},
//    "destination":{...},"arc_degrees":3.0466,"statute_miles":211.1,
//    "nautical_miles":183.4,"kilometers":339.7,"initial_course":148.1,
//    "final_course":150.0,"model":"sphere"}
// (on one line), with "points":[{"point":1,"latitude":51.5,"longitude":0,
// "kilometers":0.0},...] after the model when the leg has points (after
// "track":"great-circle" or "rhumb" where the line is named); then
// {"total":{"arc_degrees":...,...,"model":"sphere"}} for a route; one
// {"number":...,"name":...,"latitude":...,"longitude":...} per row of the
// table. In a batch each object begins with "line", the number of the
// input line it answers, and ends with "error": null, but in the one
// object a bad line gives, where it is the message and every member
// between is null. Coordinates are north and east positive (ISO 6709), the
// shortest decimals of singles (a city's as stored); the figures are those of
// the csv format, and as there the units chosen give only their
// distances, in their order, a point's in kilometres when chosen, else in
// the first unit chosen ("statute_miles" for its "kilometers").
#ifndef AIRDIST_FORMATS_JSON_FORMAT_H_
#define AIRDIST_FORMATS_JSON_FORMAT_H_

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "formats/json_city.h"
#include "formats/json_figure.h"
#include "formats/writers.h"

namespace airdist {

// The objects of the format, for the formats built on it (and a place's,
// json_city.h).
// A leg's object without its points, its distances (those of `units`)
// and courses with `decimals` places.
nlohmann::ordered_json LegObject(const Leg& leg, int decimals = 1,
                                 const UnitChoice& units = {});
// The figures of a route's total, without the "total" around them.
nlohmann::ordered_json TotalObject(const RouteTotal& total, int decimals = 1,
                                   const UnitChoice& units = {});

class JsonLegWriter : public LegWriter {
 public:
  explicit JsonLegWriter(ByteSink& sink, const LegLayout& layout = {})
      : sink_(sink),
        lines_(layout.lines),
        points_(layout.points),
        track_(layout.track),
        decimals_(layout.decimals),
        units_(layout.units) {}
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override;
  void WriteError(long line, std::string_view message) override;

 private:
  // The text of `city`'s object, made once for each row of the table; a
  // city of no row (a position) is written into `scratch` each time.
  const Text& CityText(const CityRecord& city, Text& scratch);

  ByteSink& sink_;
  bool lines_;
  bool points_;
  bool track_;
  int decimals_;
  UnitChoice units_;
  RowBuffer row_;  // a leg's row, written in place
  std::array<Text, kCityCount + 1> city_texts_;
  Text origin_text_;  // the scratch of CityText for either side
  Text destination_text_;
};

class JsonListWriter : public ListWriter {
 public:
  explicit JsonListWriter(ByteSink& sink) : sink_(sink) {}
  void WriteCity(const CityRecord& city) override;

 private:
  ByteSink& sink_;
};

}  // namespace airdist

#endif  // AIRDIST_FORMATS_JSON_FORMAT_H_
