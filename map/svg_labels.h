// The svg format's labels set apart, in the picture's pixels: each label
// beside its dot where there is room, else further out with a leader line
// back to the dot, else not at all (the caller may then try a shorter
// text, a number, in the same way). A label placed never meets another,
// a dot, anything else blocked (the degree labels), nor the frame's edge;
// among the free places it takes the one nearest its dot that covers the
// fewest of the legs' pixels, so it sits on the side away from the legs.
#ifndef AIRDIST_MAP_SVG_LABELS_H_
#define AIRDIST_MAP_SVG_LABELS_H_

#include <cstddef>
#include <memory>

namespace airdist {

// Left, top, right, bottom, in pixels.
struct LabelBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Both boxes share some area.
bool Meet(const LabelBox& a, const LabelBox& b);

// A dot and its text's extent: the advance and the ink above and below
// the baseline, in pixels.
struct LabelRequest {
  double x = 0;
  double y = 0;
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// Where a label went: its text starts at x on the baseline y (the svg's
// text-anchor="start"); a label out from its dot has a leader line from
// the dot's edge to the box.
struct LabelPlace {
  bool placed = false;
  double x = 0;
  double y = 0;
  bool leader = false;
  double leader_from_x = 0;
  double leader_from_y = 0;
  double leader_to_x = 0;
  double leader_to_y = 0;
};

// The box a placed label takes: its text's extent and a pixel round it,
// which its halo covers.
LabelBox BoxOf(const LabelPlace& place, const LabelRequest& request);

// A dot's radius in pixels, its white edge included: nothing is placed
// within it.
inline constexpr double kDotRadius = 5.5;

class LabelPlanner {
 public:
  // A picture of width by height pixels.
  LabelPlanner(double width, double height);
  ~LabelPlanner();

  // What no label may meet: a dot's box, a degree label.
  void Block(const LabelBox& box);
  void BlockDot(double x, double y);
  // A line the labels keep off where they can: a leg's step.
  void AddLine(double x0, double y0, double x1, double y1);
  // Places `request` and blocks what it took (its box, its leader); a
  // label with no free place comes back not placed and takes nothing.
  LabelPlace Place(const LabelRequest& request);

 private:
  class Taken;
  class Ink;
  bool LeaderFree(double x0, double y0, double x1, double y1) const;

  double width_;
  double height_;
  std::unique_ptr<Taken> taken_;
  std::unique_ptr<Ink> ink_;
};

}  // namespace airdist

#endif  // AIRDIST_MAP_SVG_LABELS_H_
