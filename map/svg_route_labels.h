// The names on one map (svg_format.h tells the rules): which places are
// labelled, set apart by a LabelPlanner round the dots, the degrees and
// the legs, which are numbered instead, and the layers that draw them:
// the halos, the leader lines, the text.
#ifndef AIRDIST_MAP_SVG_ROUTE_LABELS_H_
#define AIRDIST_MAP_SVG_ROUTE_LABELS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "map/svg_caption.h"
#include "map/svg_labels.h"
#include "map/svg_layers.h"
#include "map/svg_map.h"
#include "support/text.h"

namespace airdist {

// Places labelled on one picture, at most.
inline constexpr size_t kMostLabels = 60;

// A place drawn, in pixels, and the legs that begin or end at it.
struct MapPlace {
  double x = 0;
  double y = 0;
  std::string_view name;
  uint32_t legs = 0;
};

struct RouteLabels {
  struct Shown {
    LabelPlace place;
    Text text;  // a name or a number, unescaped
    bool number;
  };
  std::vector<Shown> shown;
  std::vector<DegreeLabel> degrees;
  MapCaption::Drawn drawn;  // the counts, and the numbered names
};

// Labels `places` on `frame`: up to kMostLabels of them, those of the most
// legs first and among as many the ones furthest from any other dot; a
// name where it finds room, else a number. `add_legs` hands the legs'
// steps, in pixels, to the planner, which keeps the labels off them.
RouteLabels LabelRoute(const MapFrame& frame,
                       const std::vector<MapPlace>& places, bool listing,
                       const std::function<void(LabelPlanner&)>& add_legs);

// The white halos (<text class="halo">) and the leader lines, drawn under
// the legs; and the names' and numbers' text, over them.
void WriteHalosAndLeaders(const RouteLabels& labels, Text& out);
void WriteLabelText(const RouteLabels& labels, Text& out);

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_ROUTE_LABELS_H_
