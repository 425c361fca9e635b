// The airports the command line knows, by IATA code (three letters) and
// ICAO code (four), built in (airport_data.h). Airport i, 0 to Count() - 1,
// is one record; the order is the IATA codes', then the airports with an
// ICAO code only.
#ifndef AIRDIST_AIRPORTS_AIRPORT_TABLE_H_
#define AIRDIST_AIRPORTS_AIRPORT_TABLE_H_

#include <cstdint>
#include <string_view>

#include "airports/airport_data.h"

namespace airdist {

struct Airport {
  std::string_view iata;     // "LHR", or empty
  std::string_view icao;     // "EGLL", or empty
  std::string_view name;     // "London Heathrow Airport" (UTF-8)
  std::string_view city;     // "London" (UTF-8), or empty
  std::string_view country;  // "GB", or empty
  float latitude = 0;        // degrees, north positive
  float longitude = 0;       // degrees, east positive
  // A station (railway, bus, ferry) holds an IATA code but is no place
  // to fly from.
  AirportKind kind = AirportKind::kAirport;

  // The code an output names it by: the IATA code, else the ICAO code.
  std::string_view Code() const { return iata.empty() ? icao : iata; }
};

// The kind's word in the outputs that name it: "airport" or "station".
constexpr std::string_view AirportKindName(AirportKind kind) {
  return kind == AirportKind::kStation ? "station" : "airport";
}

class AirportTable {
 public:
  explicit AirportTable(const AirportData& data) : data_(data) {}

  int Count() const { return static_cast<int>(data_.row_count); }

  // Airport i, 0 <= i < Count().
  Airport Record(int i) const;

  // The airport of `code`, upper case: three letters an IATA code, four an
  // ICAO code; -1 when no airport has it (or it is no code's length).
  int Find(std::string_view code) const;

 private:
  AirportData data_;
};

// The built-in table.
const AirportTable& BuiltInAirports();

}  // namespace airdist

#endif  // AIRDIST_AIRPORTS_AIRPORT_TABLE_H_
