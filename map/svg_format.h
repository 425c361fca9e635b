// The svg format: one self-contained SVG 1.1 picture (no script, no font
// or file fetched) of the route on the world: Natural Earth's land
// (svg_land.h), a graticule with its degrees at the map's edges, each leg
// a path along its points on the chosen model, a dot for each place
// (places_drawn.h's rule: a place once however often it comes) with its
// name set apart (svg_route_labels.h, svg_labels.h), and the caption,
// title and description of svg_caption.h. The window fits the route
// (svg_map.h), down to a degree across for a short leg.
//
// The labels: up to kMostLabels places get one, those that the most legs
// use first, and among those of as many legs the ones that stand furthest
// from any other dot; the others are dots alone. A name goes beside its
// dot on the side away from the legs where there is room, else further
// out with a thin leader line to its dot; where a crowd leaves no room
// for it, the dot gets a number instead, and the caption lists the
// numbered names; where even that finds none, the dot stays without.
//
// The picture: an outer <svg> in pixels holding, at its top, an inner
// <svg class="map"> whose viewBox is in degrees (x the longitude within
// 180 of the central meridian, y minus the latitude) with the sea, the
// land and the graticule; over it, in pixels, the degrees, the labels'
// white halos (<text class="halo">) and the leader lines; then a second
// <svg class="route"> on the same window with one <circle class="city">
// per place and one <path class="leg"> per leg (a subpath for each part
// of it cut at the map's edge), in those degrees, four decimals, the legs
// over the dots and the halos; then the labels' text (<text
// class="label">, or class="number"), and the caption's <text> lines.
//
// Nothing can be drawn before every leg is known, as the window fits them
// all: the picture is written on End, and until then every point of every
// leg is held (16 bytes each, and 8 more while the window is fitted), and
// each place's name and position.
#ifndef AIRDIST_MAP_SVG_FORMAT_H_
#define AIRDIST_MAP_SVG_FORMAT_H_

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "formats/writers.h"
#include "map/svg_caption.h"
#include "map/svg_route_labels.h"

namespace airdist {

struct MapFrame;

// What one picture shows, gathered as it comes.
class RouteMap {
 public:
  // The captions' distances with `decimals` places.
  explicit RouteMap(int decimals = 1) : caption_(decimals) {}
  // A city's dot, unless it has one; for a list, in the list's order.
  void AddCity(const CityRecord& city) { Use(city, false); }
  // A leg's path (its cities' positions when it has no points) and its
  // caption line.
  void AddLeg(const Leg& leg);
  void AddTotal(const RouteTotal& total) { caption_.AddTotal(total); }
  // The picture, written to `sink` in pieces as it is made.
  void Write(ByteSink& sink) const;
  Text Svg() const;

 private:
  struct City {
    Text name;
    double longitude;
    double latitude;
    uint32_t legs;  // that begin or end here
  };
  // A leg's points are points_ from the previous leg's end to its own.
  struct Line {
    size_t end;
    Model model;
    LineKind kind;
  };

  // The place's index in cities_, added the first time it comes.
  size_t Use(const CityRecord& city, bool by_leg);
  // The window that fits every leg and dot.
  MapFrame Fitted() const;
  RouteLabels Labelled(const MapFrame& frame) const;
  void WriteLegs(const MapFrame& frame, Text& out, ByteSink& sink) const;
  void WriteDots(const MapFrame& frame, Text& out, ByteSink& sink) const;

  std::vector<City> cities_;
  // Which entry of cities_ a place is: the table's rows by number,
  // positions by their singles' bits.
  std::vector<uint32_t> rows_;
  std::unordered_map<uint64_t, uint32_t> positions_;
  std::vector<LonLat> points_;
  std::vector<Line> legs_;
  MapCaption caption_;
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
