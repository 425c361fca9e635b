#include "map/svg_caption.h"

#include <string>

#include "formats/number_text.h"
#include "map/label_font.h"
#include "map/svg_text.h"

namespace airdist {
namespace {

// Legs named in the caption, a longer batch summed up after them; and as
// many totals after that.
constexpr size_t kCaptionLegs = 10;
// Routes the title names.
constexpr size_t kTitleRoutes = 4;
// The caption's lines of numbered names wrap at this width, pixels.
constexpr double kCaptionWidth = 970;
constexpr double kCaptionSize = 14;

// A bit of MapCaption::models_: one for each model and kind of line.
unsigned KindBit(Model model, LineKind kind) {
  return 1u << (2 * static_cast<unsigned>(kind) + static_cast<unsigned>(model));
}

Text Counted(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

const char* LineKindText(Model model, LineKind kind) {
  const bool sphere = model == Model::kSphere;
  switch (kind) {
    case LineKind::kGreatCircle:
      break;
    case LineKind::kRhumb:
      return sphere ? "rhumb lines on the sphere"
                    : "rhumb lines on the WGS84 ellipsoid";
  }
  return sphere ? "great circles on the sphere"
                : "geodesics on the WGS84 ellipsoid";
}

void MapCaption::AddLeg(const Leg& leg) {
  if (legs_ == 0 || leg.line != last_line_) {
    ++routes_;
    if (routes_named_.size() < kTitleRoutes) {
      routes_named_.push_back({leg.origin.name});
    }
  }
  if (routes_ == routes_named_.size()) {
    routes_named_.back().push_back(leg.destination.name);
  }
  last_line_ = leg.line;
  ++legs_;
  models_ |= KindBit(leg.model, leg.track.kind);
  all_.Add(leg);
  if (legs_named_ < kCaptionLegs) {
    named_.push_back(XmlEscaped(leg.origin.name) + " \u2013 " +
                     XmlEscaped(leg.destination.name) + ": " +
                     Units(InUnits(leg.figures)));
    ++legs_named_;
  } else {
    ++legs_untold_;
  }
}

void MapCaption::AddTotal(const RouteTotal& total) {
  Text line = "Total: " + Units(total.in_units);
  if (legs_untold_ == 0) {
    named_.push_back(std::move(line));
  } else if (late_totals_.size() < kCaptionLegs) {
    late_totals_.push_back(std::move(line));
  } else {
    ++totals_untold_;
  }
}

// "3461.4 mi · 3007.9 nmi · 5569.4 km".
Text MapCaption::Units(
    const std::array<long double, kDistanceUnits.size()>& in_units) const {
  static constexpr const char* kUnits[] = {" mi", " nmi", " km"};
  Text text;
  for (size_t i = 0; i < in_units.size(); ++i) {
    if (i > 0) text += " \u00b7 ";
    text += FixedDecimals(in_units[i], decimals_) + kUnits[i];
  }
  return text;
}

Text MapCaption::KindsOfLine() const {
  Text kinds;
  for (const LineKind kind : {LineKind::kGreatCircle, LineKind::kRhumb}) {
    for (const Model model : {Model::kSphere, Model::kWgs84}) {
      if ((models_ & KindBit(model, kind)) == 0) continue;
      if (!kinds.empty()) kinds += " and ";
      kinds += LineKindText(model, kind);
    }
  }
  return kinds;
}

std::vector<Text> MapCaption::Lines(const Drawn& drawn) const {
  std::vector<Text> lines = named_;
  if (legs_untold_ > 0) {
    lines.push_back("and " + Counted(legs_untold_, "more leg", "more legs"));
  }
  lines.insert(lines.end(), late_totals_.begin(), late_totals_.end());
  if (totals_untold_ > 0) {
    lines.push_back("and " +
                    Counted(totals_untold_, "more total", "more totals"));
  }
  Text count;
  if (legs_ > 0) {
    count = Counted(legs_, "leg", "legs");
    if (routes_ > 1) count += " in " + Counted(routes_, "route", "routes");
    count += ", ";
  }
  count += Counted(drawn.places, "place", "places");
  if (drawn.labelled < drawn.places) {
    count += "; " + std::to_string(drawn.labelled) + " labelled";
    if (drawn.left_out > 0) {
      count += drawn.listing ? ", those standing most apart first"
                             : ", those most legs use first";
    }
    if (drawn.numbered.size() > 0) {
      count += ", " + std::to_string(drawn.numbered.size()) + " numbered";
    }
    if (drawn.without_room > 0) {
      count += ", " + std::to_string(drawn.without_room) + " without room";
    }
  }
  if (routes_ > 1) count += "; all legs: " + Units(all_.in_units);
  lines.push_back(std::move(count));
  Text numbered;
  for (size_t i = 0; i < drawn.numbered.size(); ++i) {
    const Text item = std::to_string(i + 1) + " " + drawn.numbered[i];
    const Text joined = numbered.empty() ? item : numbered + " \u00b7 " + item;
    if (!numbered.empty() && TextWidth(joined, kCaptionSize) > kCaptionWidth) {
      lines.push_back(XmlEscaped(numbered));
      numbered = item;
    } else {
      numbered = joined;
    }
  }
  if (!numbered.empty()) lines.push_back(XmlEscaped(numbered));
  Text key;
  if (legs_ > 0) {
    key = "mi statute miles, nmi nautical miles, km kilometres; " +
          KindsOfLine() + "; ";
  }
  key += "equirectangular; land: Natural Earth 1:";
  key += drawn.land == LandScale::k50m ? "50m" : "110m";
  lines.push_back(std::move(key));
  return lines;
}

Text MapCaption::Title(size_t places) const {
  if (legs_ == 0) return Counted(places, "place", "places");
  Text title;
  for (const std::vector<Text>& route : routes_named_) {
    if (!title.empty()) title += "; ";
    for (size_t i = 0; i < route.size(); ++i) {
      title += (i == 0 ? "" : " \u2013 ") + route[i];
    }
  }
  if (routes_ > routes_named_.size()) {
    title += "; and " + Counted(routes_ - routes_named_.size(), "more route",
                                "more routes");
  }
  return title;
}

Text MapCaption::Description(const Drawn& drawn) const {
  Text text = "A map of " + Counted(drawn.places, "place", "places");
  if (legs_ > 0) {
    text += " and " + Counted(legs_, "leg", "legs");
    if (routes_ > 1) text += " in " + Counted(routes_, "route", "routes");
    text += ", drawn as " + KindsOfLine() + ", " + Units(all_.in_units) +
            (legs_ > 1 ? " in all" : "");
  }
  return text + ", on an equirectangular projection.";
}

}  // namespace airdist
