#include "formats/explain_format.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "distance/explanation.h"
#include "formats/number_text.h"

namespace airdist {
namespace {

Text LeftIn(const Text& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ')
                             : text;
}

Text RightIn(const Text& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text
                             : text;
}

struct UnitRow {
  const char* name;
  const char* symbol;
  const UnitComparison& unit;
};

}  // namespace

Text ExplanationText(const CityRecord& origin, const CityRecord& destination,
                     const AngleConstants& angles) {
  const Explanation e =
      ExplainLeg(origin.Stored(), destination.Stored(), angles);
  const size_t name_width =
      std::max(origin.name.size(), destination.name.size());
  const auto city_line = [&](const Text& name, float latitude,
                             float longitude) {
    return "  " + LeftIn(name, name_width) + "  latitude " +
           LeftIn(ShortestDegrees(latitude), 12) + "longitude " +
           ShortestDegrees(longitude) + "\n";
  };
  Text text = origin.name + " TO " + destination.name + "\n";
  text += "stored degrees (north and west positive, single precision):\n";
  text += city_line(origin.name, e.origin.latitude, e.origin.longitude);
  text += city_line(destination.name, e.destination.latitude,
                    e.destination.longitude);
  text += "radians (degrees / " + ShortestDegrees(angles.degrees_per_radian) +
          ", single precision):\n";
  text += city_line(origin.name, e.origin_radians.latitude,
                    e.origin_radians.longitude);
  text += city_line(destination.name, e.destination_radians.latitude,
                    e.destination_radians.longitude);
  text += "arc (central angle by the law of cosines): " +
          ShortestDegrees(e.arc_degrees) + " degrees\n";

  const UnitRow rows[] = {{"statute miles", "mi", e.statute_miles},
                          {"nautical miles", "nmi", e.nautical_miles},
                          {"kilometers", "km", e.kilometers}};
  text +=
      "factor per degree of arc, and the Earth radius it implies "
      "(factor x 180 / pi):\n";
  for (const UnitRow& row : rows) {
    text += "  " + LeftIn(row.name, 16) +
            LeftIn(ShortestDecimal(row.unit.per_degree) + " per degree", 21) +
            "radius " + FixedDecimals(row.unit.radius, 1) + " " + row.symbol;
    if (row.unit.kilometers_per_unit != 1) {
      text += " = " + FixedDecimals(row.unit.radius_km, 1) + " km";
    }
    text += "\n";
  }

  text += LeftIn("sphere against WGS84 ellipsoid", 30) + RightIn("sphere", 12) +
          RightIn("ellipsoid", 12) + RightIn("difference", 12) + "\n";
  for (const UnitRow& row : rows) {
    text += "  " + LeftIn(row.name, 28) +
            RightIn(FixedDecimals(row.unit.sphere, 3), 12) +
            RightIn(FixedDecimals(row.unit.ellipsoid, 3), 12) +
            RightIn(FixedDecimals(row.unit.difference, 3), 12) + "  " +
            FixedDecimals(row.unit.percent, 3) + " %\n";
  }
  text += "the ellipsoid's arc on its auxiliary sphere: " +
          FixedDecimals(e.ellipsoid.arc_degrees, 6) + " degrees\n";
  return text;
}

}  // namespace airdist
