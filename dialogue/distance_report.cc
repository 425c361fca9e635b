#include "dialogue/distance_report.h"

#include <cstddef>

#include "numbers/distance_text.h"
#include "numbers/picture.h"

namespace airdist {

Text DistanceHeadline(std::string_view origin, std::string_view destination) {
  Text line = "THE DISTANCE FROM ";
  line += origin;
  line += " TO ";
  line += destination;
  line += " IS:";
  return line;
}

void DistanceReport(const ChosenCity& origin, const ChosenCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out) {
  const SphereDistances distances =
      MeasureDistance(origin, destination, angles);
  // The line holds at most 58 characters, so one item lays it out as the
  // separate texts would.
  out.EndOfLine();
  out.StringItem(DistanceHeadline(origin.name, destination.name));
  out.EndOfLine();
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    out.StringItem(FormatDistance(distances.in_units[i]));
    out.StringItem(kUnitLabels[i]);
  }
  out.EndOfLine();
  out.EndOfLine();
}

}  // namespace airdist
