// The csv format (RFC 4180, but lines end with LF): a header, then a row
// per leg, distances and courses with one decimal (or --decimals) and no
// grouping, the arc always with four:
//   origin_number,origin,destination_number,destination,arc_degrees,
//   statute_miles,nautical_miles,kilometers,initial_course,final_course,
//   model
// and track (great-circle or rhumb) where the line is named (with units
// chosen, only their distances, in their order, and a point's distance,
// point_kilometers, in kilometres when chosen, else in the first unit
// chosen: point_statute_miles).
// A route's total is a row with empty numbers and courses and TOTAL as
// both names. With points, the header goes on with point,latitude,
// longitude,point_kilometers: those are empty in a leg's row, which is
// followed by a row for each point along the leg that holds its two
// cities, its model and these four fields (the point's number from 1 at
// the origin, its position, its distance from the origin in kilometres),
// the leg's figures left empty. In a batch every row begins with a line
// field, the number of the input line it answers, and ends with an error
// field, empty but in the one row a bad line gives, where every other
// field is empty. The table's rows are number,name,latitude,
// longitude. Positions are north and east positive, a point's as the
// shortest decimal of the single nearest it.
#ifndef AIRDIST_FORMATS_CSV_FORMAT_H_
#define AIRDIST_FORMATS_CSV_FORMAT_H_

#include <string_view>

#include "formats/csv_field.h"
#include "formats/writers.h"

namespace airdist {

class CsvLegWriter : public LegWriter {
 public:
  CsvLegWriter(ByteSink& sink, const LegLayout& layout)
      : sink_(sink),
        points_(layout.points),
        lines_(layout.lines),
        track_(layout.track),
        decimals_(layout.decimals),
        units_(layout.units) {}
  void Begin() override;
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override;
  void WriteError(long line, std::string_view message) override;

 private:
  ByteSink& sink_;
  bool points_;
  bool lines_;
  bool track_;
  int decimals_;
  UnitChoice units_;
  Text line_;      // the rows of a leg's points, kept to spare an allocation
  RowBuffer row_;  // a leg's own row
};

class CsvListWriter : public ListWriter {
 public:
  explicit CsvListWriter(ByteSink& sink) : sink_(sink) {}
  void Begin() override;
  // An airport's columns: iata,icao,name,city,country,latitude,longitude.
  void BeginAirports() override;
  void WriteCity(const CityRecord& city) override;

 private:
  ByteSink& sink_;
};

}  // namespace airdist

#endif  // AIRDIST_FORMATS_CSV_FORMAT_H_
