#include "cli/batch_places.h"

#include <string>
#include <utility>

#include "places/city_resolver.h"

namespace airdist {

namespace {

// What an empty field of a record of `count` fields lacks.
std::string FieldRole(size_t field, size_t count) {
  if (field == 0) return "origin";
  if (field + 1 == count) return "destination";
  return "city in field " + std::to_string(field + 1);
}

}  // namespace

Status ReadBatchPlaces(const std::vector<std::string_view>& fields,
                       PlaceReader& reader, std::vector<CityRecord>* places) {
  places->clear();
  if (fields.size() < 2) {
    return Status::Failed("expected two or more cities, separated by commas");
  }
  std::string errors;  // empty, as on a good line, costs no allocation
  size_t failed = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    PlaceReading reading = reader.Read(fields[i]);
    if (reading.status.ok()) {
      places->push_back(std::move(reading.place));
      continue;
    }
    if (++failed > kListedFieldErrors) continue;
    if (!errors.empty()) errors += "; ";
    errors += TrimBlanks(fields[i]).empty()
                  ? "no " + FieldRole(i, fields.size())
                  : reading.status.message();
  }
  if (failed == 0) return Status::Ok();
  if (failed > kListedFieldErrors) {
    errors += "; and " + std::to_string(failed - kListedFieldErrors) +
              " more bad fields";
  }
  return Status::Failed(std::move(errors));
}

}  // namespace airdist
