// The svg format: one self-contained SVG 1.1 picture (no script, no font
// or file fetched) of the route on the world: Natural Earth's land
// (coastline.h), a graticule every 30 degrees, each leg a path along its
// points on the chosen model, a dot and a name for each place
// (places_drawn.h), and a caption with each leg's distances and each
// route's total (for three or more cities) in statute miles, nautical
// miles and kilometres: the first ten legs, each route's total after its
// last leg, then "and N more legs", the totals of the routes that end
// among those (up to ten, then "and M more totals"). The projection and
// the window are svg_map.h's, the layers the route does not shape
// (frame, land, graticule, caption) svg_layers.h's.
//
// The picture: an outer <svg> in pixels holding, at its top, an inner
// <svg class="map"> whose viewBox is in degrees (x the longitude within
// 180 of the central meridian, y minus the latitude). Inside the map: one
// <path class="leg"> per leg (a subpath for each part of it cut at the
// map's edge) and one <circle class="city"> per city, the first time it
// appears, both in those degrees, four decimals. Outside it, in pixels:
// one <text class="label"> per city, and the caption's <text> lines.
//
// Nothing can be drawn before every leg is known, as the window fits them
// all: the picture is written on End, and until then every point of every
// leg is held (16 bytes each, and 8 more while the window is fitted), and
// each place's name and position.
#ifndef AIRDIST_MAP_SVG_FORMAT_H_
#define AIRDIST_MAP_SVG_FORMAT_H_

#include <vector>

#include "formats/places_drawn.h"
#include "formats/writers.h"

namespace airdist {

struct MapFrame;

// What one picture shows, gathered as it comes.
class RouteMap {
 public:
  // The captions' distances with `decimals` places.
  explicit RouteMap(int decimals = 1) : decimals_(decimals) {}
  // A city's dot and label, unless it has them.
  void AddCity(const CityRecord& city);
  // A leg's path (its cities' positions when it has no points) and its
  // caption line.
  void AddLeg(const Leg& leg);
  void AddTotal(const RouteTotal& total);
  // The picture, written to `sink` in pieces as it is made.
  void Write(ByteSink& sink) const;
  Text Svg() const;

 private:
  struct City {
    Text name;
    double longitude;
    double latitude;
  };
  // A leg's points are points_ from the previous leg's end to its own.
  struct Line {
    size_t end;
    Model model;
    LineKind kind;
  };
  // The window that fits every leg and dot.
  MapFrame Fitted() const;
  // The caption's lines, the key to its units last.
  std::vector<Text> Caption() const;
  // The picture's layers of the route, each appended to `out`, which is
  // sent on to `sink` in pieces as it grows.
  void WriteLegs(const MapFrame& frame, Text& out, ByteSink& sink) const;
  void WriteDots(const MapFrame& frame, Text& out, ByteSink& sink) const;
  void WriteLabels(const MapFrame& frame, Text& out, ByteSink& sink) const;

  std::vector<City> cities_;
  PlacesDrawn drawn_;
  std::vector<LonLat> points_;
  std::vector<Line> legs_;
  // The caption's legs and totals, in order, up to the last leg named.
  std::vector<Text> captions_;
  size_t legs_named_ = 0;
  size_t legs_untold_ = 0;
  // Totals of routes that end past the legs named, after them.
  std::vector<Text> late_totals_;
  size_t totals_untold_ = 0;
  bool wgs84_ = false;
  bool rhumb_ = false;  // the legs are rhumb lines (the key says so)
  int decimals_;
};

class SvgLegWriter : public LegWriter {
 public:
  explicit SvgLegWriter(ByteSink& sink, int decimals = 1)
      : sink_(sink), map_(decimals) {}
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override { map_.AddTotal(total); }
  void End() override;

 private:
  ByteSink& sink_;
  RouteMap map_;
};

// The table's rows as dots with their names, on one picture.
class SvgListWriter : public ListWriter {
 public:
  explicit SvgListWriter(ByteSink& sink) : sink_(sink) {}
  void WriteCity(const CityRecord& city) override { map_.AddCity(city); }
  void End() override;

 private:
  ByteSink& sink_;
  RouteMap map_;
};

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_FORMAT_H_
