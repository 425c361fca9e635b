#include "dialogue/distance_report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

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
  DistanceReport({PrepareSphereCity(origin), origin.name},
                 {PrepareSphereCity(destination), destination.name}, angles,
                 out);
}

void DistanceReport(const ReportedCity& origin, const ReportedCity& destination,
                    const AngleConstants& angles, ConsoleOutput& out) {
  // MeasureDistance's figures of the radians, from the prepared cities.
  const SphereDistances distances =
      MeasureDistance(origin.sphere, destination.sphere,
                      cosl(EastwardDifference(origin.sphere.longitude,
                                              destination.sphere.longitude)),
                      angles);
  // The line holds at most 58 characters, so one item lays it out as the
  // separate texts would. Laid out in place, as DistanceHeadline has it:
  // a Text would be a block of the heap on every report.
  out.EndOfLine();
  constexpr std::string_view kFrom = "THE DISTANCE FROM ";
  constexpr std::string_view kTo = " TO ";
  constexpr std::string_view kIs = " IS:";
  char line[128];
  const size_t length = kFrom.size() + origin.name.size() + kTo.size() +
                        destination.name.size() + kIs.size();
  if (length <= sizeof line) {
    char* end = line;
    for (const std::string_view piece :
         {kFrom, origin.name, kTo, destination.name, kIs}) {
      end = std::copy(piece.begin(), piece.end(), end);
    }
    out.StringItem(std::string_view(line, length));
  } else {
    out.StringItem(DistanceHeadline(origin.name, destination.name));
  }
  out.EndOfLine();
  for (size_t i = 0; i < kDistanceUnits.size(); ++i) {
    out.StringItem(FormatDistance(distances.in_units[i]));
    out.StringItem(kUnitLabels[i]);
  }
  out.EndOfLine();
  out.EndOfLine();
}

}  // namespace airdist
