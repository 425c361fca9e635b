#include "formats/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "airports/airport_table.h"
#include "formats/number_text.h"
#include "numbers/distance_text.h"
#include "numbers/number_writer.h"
#include "places/airport_place.h"

namespace airdist {
namespace {

constexpr size_t kNameColumns = 16;

// `value` by a picture of one field without literals, as every picture
// here is, by the number writer: Picture::FormatNumber's text for it.
Text Pictured(std::string_view picture_text, long double value) {
  const NumberField field = *NumberField::FromPicture(picture_text);
  char text[NumberField::kLongestText];
  return Text(text, field.Write(value, text));
}

// The dialogue's words after each distance, in the order of
// kDistanceUnits.
constexpr const char* kUnitLabels[] = {" STATUTE MILES  ", " NAUTICAL MILES  ",
                                       " KILOMETERS"};

// The figures of `units`, each by `figure`, with their words: two blanks
// between units and none after the last, as the dialogue's line has them.
template <typename Figure>
Text UnitsOf(const UnitChoice& units, Figure figure) {
  Text line;
  line.reserve(80);  // a screen's line: one block, not one per doubling
  for (size_t i = 0; i < units.size(); ++i) {
    if (i > 0 && line.back() != ' ') line += "  ";
    line += figure(units.Index(i));
    line += kUnitLabels[units.Index(i)];
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// `number` right-aligned in 5 columns.
Text Numbered(int number) {
  const std::string digits = std::to_string(number);
  return std::string(5 - std::min<size_t>(5, digits.size()), ' ') + digits;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

// The dialogue's picture with `decimals` places: "#####,.###" for three.
std::string DistancePicture(int decimals) {
  std::string picture = kDistancePicture;
  picture.resize(picture.find('.') + (decimals == 0 ? 0 : 1));
  return picture + std::string(static_cast<size_t>(decimals), '#');
}

// A distance by DistancePicture(decimals), by the dialogue's own
// FormatDistance when that is its picture.
Text Distance(long double value, int decimals) {
  if (decimals == 1) return FormatDistance(value);
  return Pictured(DistancePicture(decimals), value);
}

}  // namespace

long double RhumbExcessPercent(long double rhumb, long double great_circle) {
  if (!(great_circle > 0)) return 0;
  const long double percent = (rhumb - great_circle) / great_circle * 100;
  return percent > 0 ? percent : 0;
}

Text HemispheresText(const GeoPosition& position) {
  // The hemisphere of what is printed: a value that prints as 0.0000 is on
  // the equator or the meridian, however little below zero it lies.
  const auto degrees = [](const char* picture, double value,
                          const char* negative, const char* positive) {
    const Text text = Pictured(picture, std::fabs(value));
    const bool zero = text.find_first_of("123456789") == Text::npos;
    return text + (value < 0 && !zero ? negative : positive);
  };
  return degrees("##.####", position.latitude, " S", " N") + "  " +
         degrees("###.####", position.longitude, " W", " E");
}

Text DistanceText(long double value, int decimals) {
  return Distance(value, decimals);
}

Text UnitsLine(const std::array<long double, kDistanceUnits.size()>& values,
               int decimals, const UnitChoice& units) {
  return UnitsOf(units,
                 [&](size_t i) { return Distance(values[i], decimals); });
}

Text SumDistance(long double sum, int decimals) {
  // The picture drops the commas before it gives up the digits, so the
  // sum takes the narrowest widening that reads as a wide field does; a
  // sum that no width holds (not finite) keeps the picture's "%" form.
  constexpr size_t kMostWidened = 64;
  const std::string narrowest = DistancePicture(decimals);
  const std::string wide =
      Pictured(std::string(kMostWidened, '#') + narrowest, sum);
  std::string picture = narrowest;
  Text fitted = Distance(sum, decimals);
  while (WithoutLeadingBlanks(fitted) != WithoutLeadingBlanks(wide) &&
         picture.size() < kMostWidened) {
    picture.insert(0, 1, '#');
    fitted = Pictured(picture, sum);
  }
  return fitted;
}

Text SumsLine(const std::array<long double, kDistanceUnits.size()>& sums,
              int decimals, const UnitChoice& units) {
  return UnitsOf(units,
                 [&](size_t i) { return SumDistance(sums[i], decimals); });
}

void TextLegWriter::WriteLeg(const Leg& leg) {
  const bool rhumb = leg.track.kind == LineKind::kRhumb;
  Text text = (rhumb ? "THE RHUMB LINE FROM " : "THE DISTANCE FROM ") +
              NameWithWords(leg.origin) + " TO " +
              NameWithWords(leg.destination) +
              (leg.model == Model::kWgs84 ? " ON THE ELLIPSOID IS:" : " IS:");
  const int decimals = layout_.decimals;
  text +=
      "\n" + UnitsLine(InUnits(leg.figures), decimals, layout_.units) + "\n";
  if (rhumb) {
    // Its one course, and the shortest line beside it.
    text += "COURSE " + CourseDecimals(leg.figures.initial_course, decimals) +
            " ALL THE WAY\n";
    if (leg.great_circle) {
      text += leg.model == Model::kWgs84 ? "THE GEODESIC IS:\n"
                                         : "THE GREAT CIRCLE IS:\n";
      text +=
          UnitsLine(InUnits(*leg.great_circle), decimals, layout_.units) + "\n";
      text += "THE RHUMB LINE IS " +
              FixedDecimals(RhumbExcessPercent(leg.figures.kilometers,
                                               leg.great_circle->kilometers),
                            decimals) +
              " PERCENT LONGER\n";
    }
  } else if (layout_.course) {
    text += "INITIAL COURSE " +
            CourseDecimals(leg.figures.initial_course, decimals) +
            "  FINAL COURSE " +
            CourseDecimals(leg.figures.final_course, decimals) + "\n";
  }
  // The points' distances in one unit, kilometres unless not chosen.
  const size_t along = layout_.units.AlongIndex();
  const std::string_view label = WithoutTrailingBlanks(kUnitLabels[along]);
  for (const PathPoint& point : leg.path) {
    text += "POINT " + Numbered(point.index + 1) + "  " +
            HemispheresText({point.latitude, point.longitude}) + "  " +
            Distance(KilometersInUnit(point.kilometers, leg.model, along),
                     decimals);
    text += label;
    text += '\n';
  }
  sink_.Write(text);
}

void TextLegWriter::WriteTotal(const RouteTotal& total) {
  sink_.Write("TOTAL:\n" +
              SumsLine(total.in_units, layout_.decimals, layout_.units) + "\n");
}

void TextListWriter::WriteCity(const CityRecord& city) {
  switch (city.kind) {
    case PlaceKind::kRow:
    case PlaceKind::kPosition:
      break;
    case PlaceKind::kAirport: {
      // "LHR  EGLL  GB  51.4696 N    0.4536 W  London Heathrow Airport",
      // a station marked at the end: no nearest airport, yet listed.
      const Airport a = BuiltInAirports().Record(city.number);
      Text row = a.iata.empty() ? Text("   ") : Text(a.iata);
      row += "  " + (a.icao.empty() ? Text("    ") : Text(a.icao)) + "  " +
             (a.country.empty() ? Text("  ") : Text(a.country)) + "  " +
             HemispheresText(city.Position()) + "  " + AirportWords(city);
      if (a.kind == AirportKind::kStation) row += " (station)";
      sink_.Write(row + "\n");
      return;
    }
  }
  Text row = Numbered(city.number) + "  " + city.name;
  if (row.size() < 7 + kNameColumns) row.resize(7 + kNameColumns, ' ');
  row += "  " + HemispheresText(city.Position());
  sink_.Write(row + "\n");
}

}  // namespace airdist
