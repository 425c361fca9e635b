#include "reports/explain_format.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "distance/explanation.h"
#include "distance/rhumb.h"
#include "distance/sphere_rhumb.h"
#include "formats/number_text.h"
#include "formats/text_format.h"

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

// A term of the rhumb line's arithmetic, to nine decimals.
Text Term(long double value) { return FixedDecimals(value, 9); }

// The rhumb line on the sphere term by term, then on both models against
// the great circle (the sphere's and the ellipsoid's geodesic).
Text RhumbText(const CityRecord& origin, const CityRecord& destination,
               const Explanation& e, size_t name_width,
               const AngleConstants& angles) {
  const SphereRhumbTerms t =
      SphereRhumbOf(origin.Stored(), destination.Stored(), angles);
  Text text;
  if (t.meridian) {
    text +=
        "rhumb line along the meridian (a pole is on the other place's):\n"
        "  arc = |change of latitude| " +
        Term(t.latitude_change) + " x " +
        ShortestDegrees(angles.degrees_per_radian) + " = " +
        ShortestDegrees(t.arc_degrees) + " degrees\n";
  } else {
    text +=
        "rhumb line (one course; the longitude runs evenly in the isometric\n"
        "latitude, psi = atanh(sin latitude), of the radians above):\n";
    text += "  " + LeftIn(origin.name, name_width) + "  psi " +
            Term(t.origin_isometric) + "\n";
    text += "  " + LeftIn(destination.name, name_width) + "  psi " +
            Term(t.destination_isometric) + "\n";
    text += "  changes: latitude " + Term(t.latitude_change) + "  psi " +
            Term(t.isometric_change) + "  longitude east " + Term(t.east) +
            "\n";
    text += "  q = latitude / psi change (cos latitude on a parallel): " +
            Term(t.stretch) + "\n";
    text += "  arc = sqrt(latitude^2 + (q x longitude)^2) x " +
            ShortestDegrees(angles.degrees_per_radian) + " = " +
            ShortestDegrees(t.arc_degrees) + " degrees\n";
  }
  const LegFigures sphere = MeasureRhumb(Model::kSphere, origin.Stored(),
                                         destination.Stored(), angles);
  const LegFigures ellipsoid = MeasureRhumb(Model::kWgs84, origin.Stored(),
                                            destination.Stored(), angles);
  text += "  course " + CourseDecimals(sphere.initial_course, 3) +
          " (on the ellipsoid " + CourseDecimals(ellipsoid.initial_course, 3) +
          ")\n";
  text += LeftIn("rhumb line against great circle", 30) + RightIn("rhumb", 12) +
          RightIn("great circle", 14) + RightIn("longer", 10) + "\n";
  const auto row = [](const char* name, long double rhumb,
                      long double great_circle) {
    return "  " + LeftIn(name, 28) + RightIn(FixedDecimals(rhumb, 3), 12) +
           RightIn(FixedDecimals(great_circle, 3), 14) +
           RightIn(FixedDecimals(RhumbExcessPercent(rhumb, great_circle), 3),
                   8) +
           " %\n";
  };
  text += row("sphere, kilometers", sphere.kilometers, e.kilometers.sphere);
  text += row("ellipsoid, kilometers", ellipsoid.kilometers,
              e.ellipsoid.kilometers);
  return text;
}

}  // namespace

Text ExplanationText(const CityRecord& origin, const CityRecord& destination,
                     const AngleConstants& angles, bool rhumb) {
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
  if (rhumb) text += RhumbText(origin, destination, e, name_width, angles);
  return text;
}

}  // namespace airdist
