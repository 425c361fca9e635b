// What the svg format's picture says in words: the caption under the map
// (the first legs with their distances, each route's total after its last
// leg, a line of the count of legs, routes and places with every leg's
// sum when there are several routes, which places are labelled and which
// numbered, and the key: the units, the kind of line of each model drawn,
// the projection, the land's scale), and the picture's <title> (the
// routes) and <desc> (what is drawn, in one sentence), for screen readers
// and a browser's tab. Nothing is said of what is not drawn: no units and
// no kind of line on a map of places alone.
#ifndef AIRDIST_MAP_SVG_CAPTION_H_
#define AIRDIST_MAP_SVG_CAPTION_H_

#include <cstddef>
#include <vector>

#include "formats/leg.h"
#include "map/coastline.h"
#include "support/text.h"

namespace airdist {

// The kind of line a leg on `model` along `kind` is drawn as: "great
// circles on the sphere", "geodesics on the WGS84 ellipsoid", "rhumb lines
// on the sphere", "rhumb lines on the WGS84 ellipsoid".
const char* LineKindText(Model model, LineKind kind);

class MapCaption {
 public:
  explicit MapCaption(int decimals) : decimals_(decimals) {}
  // In the order they come; a leg of another batch line than the last
  // starts a route.
  void AddLeg(const Leg& leg);
  void AddTotal(const RouteTotal& total);

  // What the map shows of its places, for the caption's count and key.
  struct Drawn {
    size_t places = 0;
    size_t labelled = 0;         // by name beside their dots
    size_t left_out = 0;         // past the labels tried: dots alone
    size_t without_room = 0;     // tried, but neither name nor number fitted
    bool listing = false;        // the places of a list, not of legs
    std::vector<Text> numbered;  // the names of dots 1, 2, ...
    LandScale land = LandScale::k110m;
  };
  // The caption's lines (their names escaped), the key last.
  std::vector<Text> Lines(const Drawn& drawn) const;
  // Plain texts: the caller escapes them.
  Text Title(size_t places) const;
  Text Description(const Drawn& drawn) const;

  size_t legs() const { return legs_; }

 private:
  Text Units(
      const std::array<long double, kDistanceUnits.size()>& in_units) const;
  Text KindsOfLine() const;

  int decimals_;
  size_t legs_ = 0;
  size_t routes_ = 0;
  long last_line_ = -1;
  unsigned models_ = 0;  // a bit for each model and kind of line drawn
  RouteTotal all_;
  // The caption's legs and totals, in order, up to the last leg named.
  std::vector<Text> named_;
  size_t legs_named_ = 0;
  size_t legs_untold_ = 0;
  // Totals of routes that end past the legs named, after them.
  std::vector<Text> late_totals_;
  size_t totals_untold_ = 0;
  // The first routes, their places in order, for the title.
  std::vector<std::vector<Text>> routes_named_;
};

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_CAPTION_H_
