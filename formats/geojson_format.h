// The geojson format: one GeoJSON FeatureCollection (RFC 7946) that a map
// viewer draws. A Point feature for each place, the first time it appears
// (places_drawn.h), with its number and name as properties; for each leg a
// LineString along the leg's points, or a MultiLineString when they cross
// the antimeridian, cut there (RFC 7946, 3.1.9), or go over a pole, cut
// there too (map_line.h). A leg's properties are its json object
// (json_format.h) without the points. Positions are [longitude, latitude],
// east positive, written as the json format writes a point's degrees. A
// route's total is the collection's member "total", after the features; a
// batch's totals, one for each route in input order, each led by the
// "line" it answers, are its member "totals".
// Each leg and the collection (when it has features) carry a "bbox"
// (RFC 7946, 5): [west, south, east, north] of their positions as written,
// the longitudes the shortest span that holds them, so west > east when
// the span crosses the antimeridian; [-180, ..., 180, ...] for a span all
// round or a position at a pole.
//
// The collection streams: it opens on Begin, each feature follows on a
// line of its own as it comes, and it closes on End.
#ifndef AIRDIST_FORMATS_GEOJSON_FORMAT_H_
#define AIRDIST_FORMATS_GEOJSON_FORMAT_H_

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "distance/path.h"
#include "formats/places_drawn.h"
#include "formats/writers.h"

namespace airdist {

// The bounding box of positions, gathered line by line.
class LonLatBox {
 public:
  // A line, each step taken the short way round as SplitAtAntimeridian
  // takes it, so the parts of a cut line given in order span the line.
  void AddLine(const std::vector<LonLat>& line);
  void Add(const LonLatBox& other);
  bool empty() const { return spans_.empty(); }
  // [west, south, east, north], the longitudes among those given (or -180
  // and 180); not for an empty box.
  std::array<double, 4> Corners() const;

 private:
  // Longitudes from `start` eastward for `width` degrees (0 to 360); west
  // and east are the positions' own longitudes at the two ends.
  struct Span {
    double start = 0;
    double width = 0;
    double west = 0;
    double east = 0;
  };
  static constexpr Span kAllRound{-180, 360, -180, 180};
  // The same longitudes as disjoint spans, by start.
  static std::vector<Span> Merged(std::vector<Span> spans);

  std::vector<Span> spans_;
  size_t merged_ = 0;  // spans_.size() when last merged
  double south_ = 90;
  double north_ = -90;
};

// The geometry of a leg's points: a LineString, or a MultiLineString cut
// at the antimeridian or a pole (on the line of `kind`); its positions
// also go into `box`.
nlohmann::ordered_json LegGeometry(const std::vector<PathPoint>& path,
                                   Model model, LonLatBox& box,
                                   LineKind kind = LineKind::kGreatCircle);

// The features of one collection, written as they come.
class FeatureStream {
 public:
  explicit FeatureStream(ByteSink& sink) : sink_(sink) {}
  void Open();
  // A city's Point, unless it has had one.
  void City(const CityRecord& city);
  void Feature(const Text& json);
  // A line's feature with the box of its positions, which widens the
  // collection's.
  void Line(nlohmann::ordered_json geometry, nlohmann::ordered_json properties,
            const LonLatBox& box);
  // Closes the collection; `members` is empty or ",..." to go after the
  // features.
  void Close(const Text& members);

 private:
  ByteSink& sink_;
  bool first_ = true;
  LonLatBox box_;
  PlacesDrawn drawn_;
};

class GeoJsonLegWriter : public LegWriter {
 public:
  // The properties' distances and courses with `decimals` places. A
  // batch (`batch`) of one route with a total writes it as "total", as a
  // route given whole does; of several, as "totals", each with its line.
  explicit GeoJsonLegWriter(ByteSink& sink, int decimals = 1,
                            bool batch = false)
      : features_(sink), decimals_(decimals), batch_(batch) {}
  void Begin() override { features_.Open(); }
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override;
  void End() override;

 private:
  FeatureStream features_;
  Text LinedTotal(const RouteTotal& total) const;

  // The member after the features: ',"total":{...}', or a batch's totals
  // so far, each led by a comma, held until the collection closes.
  Text totals_;
  int decimals_;
  bool batch_;
  // A batch's totals so far, and the first of them, which stands alone
  // while it is the only one.
  long batch_totals_ = 0;
  RouteTotal first_total_;
};

// The table's rows as Points, one collection.
class GeoJsonListWriter : public ListWriter {
 public:
  explicit GeoJsonListWriter(ByteSink& sink) : features_(sink) {}
  void Begin() override { features_.Open(); }
  void WriteCity(const CityRecord& city) override { features_.City(city); }
  void End() override { features_.Close(""); }

 private:
  FeatureStream features_;
};

}  // namespace airdist

#endif  // AIRDIST_FORMATS_GEOJSON_FORMAT_H_
