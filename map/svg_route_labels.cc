/*
 * Decides which places of a route get a name on the map and which only a number, and writes the
 * result as svg in pixels. LabelRoute does all the deciding: it blocks what is already taken,
 * ranks the places and asks one LabelPlanner for room for each in turn. The two writers then only
 * read the RouteLabels it returns: WriteHalosAndLeaders for what lies under the legs,
 * WriteLabelText for the text itself. Both use WriteTexts, so each halo has the same position and
 * size as its text.
 */
#include "map/svg_route_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "map/label_font.h"
#include "map/svg_land.h"
#include "map/svg_text.h"

namespace airdist {
namespace {

constexpr double kLabelSize = 13;   // pixels
constexpr double kNumberSize = 11;  // a numbered dot's number
// Past this many places, more than any label can be given to, each
// place's room is left equal: measuring it takes the square of them.
constexpr size_t kMeasuredRoom = 2000;

// Each place's distance in pixels to the nearest other.
std::vector<double> Room(const std::vector<MapPlace>& places) {
  std::vector<double> room(places.size(), 0);
  if (places.size() > kMeasuredRoom) return room;
  for (size_t i = 0; i < places.size(); ++i) {
    double nearest = 1e9;
    for (size_t j = 0; j < places.size(); ++j) {
      if (j != i) {
        nearest = std::min(nearest, std::hypot(places[i].x - places[j].x,
                                               places[i].y - places[j].y));
      }
    }
    room[i] = nearest;
  }
  return room;
}

LabelRequest Request(const MapPlace& place, std::string_view text,
                     double size) {
  // The size must be the one the text is written at, or the room asked for would not fit it.
  return {place.x, place.y, TextWidth(text, size), TextAscent(text, size),
          TextDescent(size)};
}

void AppendPixel(Text& out, const char* x_name, double x, const char* y_name,
                 double y) {
  out += ' ';
  out += x_name;
  out += "=\"";
  AppendNumber(out, x, 1);
  out += "\" ";
  out += y_name;
  out += "=\"";
  AppendNumber(out, y, 1);
  out += '"';
}

// Each name or number, of class "halo" under the legs, else "label" or
// "number".
void WriteTexts(const RouteLabels& labels, bool halos, Text& out) {
  for (const RouteLabels::Shown& s : labels.shown) {
    out += "<text class=\"";
    out += halos ? "halo" : s.number ? "number" : "label";
    out += '"';
    AppendPixel(out, "x", s.place.x, "y", s.place.y);
    // Names take the size set on the group around them; numbers are smaller and carry their own.
    if (s.number) {
      out += " font-size=\"";
      AppendNumber(out, kNumberSize, 0);
      out += '"';
    }
    out += ">" + XmlEscaped(s.text) + "</text>\n";
  }
}

}  // namespace

RouteLabels LabelRoute(const MapFrame& frame,
                       const std::vector<MapPlace>& places, bool listing,
                       const std::function<void(LabelPlanner&)>& add_legs) {
  RouteLabels labels;
  labels.degrees = DegreeLabels(frame);
  LabelPlanner planner(frame.width, frame.height);
  // The planner has to know of the degrees, the dots and the legs before the first Place call
  // gives out any room.
  for (const DegreeLabel& label : labels.degrees) planner.Block(label.box);
  for (const MapPlace& place : places) planner.BlockDot(place.x, place.y);
  add_legs(planner);
  std::vector<uint32_t> order(places.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
  // Among places of as many legs, those standing furthest from the
  // others first: a crowd's first label would cost many others theirs.
  const std::vector<double> room = Room(places);
  // Over kMeasuredRoom places all rooms are 0, and the stable sort then keeps places of equal legs
  // in the order given.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (places[a].legs != places[b].legs) {
      return places[a].legs > places[b].legs;
    }
    return room[a] > room[b];
  });
  // Places ranked past kMostLabels get neither name nor number and are counted in left_out.
  const size_t tried = std::min(order.size(), kMostLabels);
  MapCaption::Drawn& drawn = labels.drawn;
  for (size_t k = 0; k < tried; ++k) {
    const MapPlace& p = places[order[k]];
    LabelPlace place = planner.Place(Request(p, p.name, kLabelSize));
    if (place.placed) {
      labels.shown.push_back({place, Text(p.name), false});
      ++drawn.labelled;
      continue;
    }
    // The list grows only when a number is placed, so numbers run without gaps: if 3 finds no
    // room, the next place that needs a number tries 3 again.
    const Text number = std::to_string(drawn.numbered.size() + 1);
    place = planner.Place(Request(p, number, kNumberSize));
    if (place.placed) {
      labels.shown.push_back({place, number, true});
      drawn.numbered.emplace_back(p.name);
    } else {
      ++drawn.without_room;
    }
  }
  // Each place is counted once: labelled, numbered, without_room and left_out add up to places.
  drawn.places = places.size();
  drawn.left_out = places.size() - tried;
  drawn.listing = listing;
  drawn.land = LandFor(frame.east - frame.west);
  return labels;
}

void WriteHalosAndLeaders(const RouteLabels& labels, Text& out) {
  out += "<g fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"3\" ";
  out += "stroke-linejoin=\"round\" font-size=\"";
  AppendNumber(out, kLabelSize, 0);
  out += "\">\n";
  WriteTexts(labels, true, out);
  out += "</g>\n<g class=\"leaders\" stroke=\"#4d4d4d\" stroke-width=\"1\">\n";
  for (const RouteLabels::Shown& s : labels.shown) {
    // Only a label the planner gave a leader has line ends to draw.
    if (!s.place.leader) continue;
    out += "<line";
    AppendPixel(out, "x1", s.place.leader_from_x, "y1", s.place.leader_from_y);
    AppendPixel(out, "x2", s.place.leader_to_x, "y2", s.place.leader_to_y);
    out += "/>\n";
  }
  out += "</g>\n";
}

void WriteLabelText(const RouteLabels& labels, Text& out) {
  out += "<g fill=\"#1b1b1b\" font-size=\"";
  AppendNumber(out, kLabelSize, 0);
  out += "\">\n";
  WriteTexts(labels, false, out);
  out += "</g>\n";
}

}  // namespace airdist
