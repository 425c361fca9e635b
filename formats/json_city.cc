#include "formats/json_city.h"

#include "airports/airport_table.h"
#include "formats/json_figure.h"

namespace airdist {

using Json = nlohmann::ordered_json;

Json NumberOrNull(const CityRecord& city) {
  switch (city.kind) {
    case PlaceKind::kRow:
      return Json(city.number);
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      break;  // a position has no number, nor an airport a row's
  }
  return Json(nullptr);
}

Json CityObject(const CityRecord& city) {
  Json object;
  object["number"] = NumberOrNull(city);
  object["name"] = city.name;
  const GeoPosition position = city.Position();
  object["latitude"] = PointDegrees(position.latitude);
  object["longitude"] = PointDegrees(position.longitude);
  switch (city.kind) {
    case PlaceKind::kRow:
    case PlaceKind::kPosition:
      break;
    case PlaceKind::kAirport: {
      const Airport airport = BuiltInAirports().Record(city.number);
      object["iata"] =
          airport.iata.empty() ? Json(nullptr) : Json(airport.iata);
      object["icao"] =
          airport.icao.empty() ? Json(nullptr) : Json(airport.icao);
      object["airport"] = airport.name;
      object["city"] = airport.city;
      object["country"] = airport.country;
      object["kind"] = AirportKindName(airport.kind);
      break;
    }
  }
  return object;
}

}  // namespace airdist
