#include "formats/json_members.h"

#include <nlohmann/json.hpp>
#include <string>

#include "formats/json_city.h"
#include "formats/json_figure.h"
#include "formats/number_text.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

Json LegValue(const Leg& leg, int decimals, const UnitChoice& units,
              Member member) {
  const LegFigures& f = leg.figures;
  switch (member) {
    case Member::kOrigin:
      return CityObject(leg.origin);
    case Member::kDestination:
      return CityObject(leg.destination);
    case Member::kArcDegrees:
      return FigureNumber(FixedDecimals(f.arc_degrees, 4));
    case Member::kFirstUnit:
    case Member::kSecondUnit:
    case Member::kThirdUnit:
      return FigureNumber(
          FixedDecimals(UnitFigure(f, units.Index(UnitOf(member))), decimals));
    case Member::kInitialCourse:
      return FigureNumber(CourseDecimals(f.initial_course, decimals));
    case Member::kFinalCourse:
      return FigureNumber(CourseDecimals(f.final_course, decimals));
    case Member::kModel:
      return ModelName(leg.model);
    case Member::kTrack:
      return LineName(leg.track.kind);
    default:
      return nullptr;
  }
}

Json PointObject(const PathPoint& point, int decimals, Model model,
                 size_t along) {
  Json object;
  object["point"] = point.index + 1;
  object["latitude"] = PointDegrees(point.latitude);
  object["longitude"] = PointDegrees(point.longitude);
  object[std::string(kUnitFieldNames[along])] = FigureNumber(FixedDecimals(
      KilometersInUnit(point.kilometers, model, along), decimals));
  return object;
}

}  // namespace airdist
