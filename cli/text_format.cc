#include "cli/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "console/picture.h"

namespace airdist {
namespace {

constexpr size_t kNameColumns = 16;

Text Pictured(std::string_view picture_text, long double value) {
  Picture picture;
  picture.SetPicture(picture_text);
  return picture.FormatNumber(value);
}

}  // namespace

Text UnitsLine(const std::array<long double, kDistanceUnits.size()>& values) {
  Text line;
  for (size_t i = 0; i < values.size(); ++i) {
    line += FormatDistance(values[i]);
    line += kDistanceUnits[i].label;
  }
  return line;
}

void TextLegWriter::WriteLeg(const Leg& leg) {
  sink_.Write(DistanceHeadline(leg.origin.name, leg.destination.name) + "\n" +
              UnitsLine(leg.distances.in_units) + "\n");
}

void TextLegWriter::WriteTotal(const RouteTotal& total) {
  sink_.Write("TOTAL:\n" + UnitsLine(total.in_units) + "\n");
}

void TextListWriter::WriteCity(const NumberedCity& city) {
  std::string number = std::to_string(city.number);
  Text row = std::string(5 - std::min<size_t>(5, number.size()), ' ') + number +
             "  " + Text(city.name);
  if (row.size() < 7 + kNameColumns) row.resize(7 + kNameColumns, ' ');
  // West is positive in the table; zero reads as east, as at Greenwich.
  row += "  " + Pictured("##.####", std::fabs(city.latitude)) +
         (city.latitude < 0 ? " S" : " N");
  row += "  " + Pictured("###.####", std::fabs(city.longitude)) +
         (city.longitude > 0 ? " W" : " E");
  sink_.Write(row + "\n");
}

}  // namespace airdist
