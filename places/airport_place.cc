#include "places/airport_place.h"

#include <algorithm>
#include <utility>

#include "places/message_text.h"
#include "support/text.h"

namespace airdist {
namespace {

bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// Case folded for search: a to z become A to Z, every other byte as it is.
bool Holds(std::string_view haystack, std::string_view upper_needle,
           bool at_start) {
  const Text upper = UpperCase(haystack);
  return at_start ? std::string_view(upper).starts_with(upper_needle)
                  : upper.find(upper_needle) != Text::npos;
}

}  // namespace

CityRecord AirportRecord(int index) {
  const Airport airport = BuiltInAirports().Record(index);
  CityRecord record;
  record.name = Text(airport.Code());
  record.latitude = airport.latitude + 0.0f;
  // West positive, as the table stores; 0.0f - makes a zero +0.
  record.longitude = 0.0f - airport.longitude;
  record.number = static_cast<int16_t>(index);
  record.kind = PlaceKind::kAirport;
  return record;
}

std::string AirportWords(const CityRecord& airport) {
  const Airport a = BuiltInAirports().Record(airport.number);
  std::string words(a.name);
  if (!a.city.empty() && a.name.find(a.city) == std::string_view::npos) {
    words += ", ";
    words += a.city;
  }
  return words;
}

std::string NameWithWords(const CityRecord& place) {
  switch (place.kind) {
    case PlaceKind::kRow:
    case PlaceKind::kPosition:
      break;
    case PlaceKind::kAirport:
      return place.name + " (" + AirportWords(place) + ")";
  }
  return place.name;
}

std::optional<int> AirportOfCode(std::string_view text) {
  if ((text.size() != 3 && text.size() != 4) || !AllLetters(text)) return {};
  const int index = BuiltInAirports().Find(UpperCase(text));
  if (index < 0) return {};
  return index;
}

std::optional<std::pair<int, Status>> ReadExplicitAirport(
    std::string_view text) {
  if (text.empty() || text.front() != kAirportSign) return {};
  const std::string_view code = text.substr(1);
  if (const std::optional<int> index = AirportOfCode(code)) {
    return std::pair<int, Status>{*index, {}};
  }
  std::string message = "no airport code " + QuotedForMessage(text);
  if ((code.size() == 3 || code.size() == 4) && AllLetters(code)) {
    const std::vector<std::string> near = NearCodes(UpperCase(code), 5);
    for (size_t i = 0; i < near.size(); ++i) {
      message += (i == 0 ? "; did you mean " : ", ") + near[i];
    }
    if (!near.empty()) message += "?";
  } else {
    message += " (an IATA code of three letters or an ICAO code of four)";
  }
  return std::pair<int, Status>{-1, Status::Failed(std::move(message))};
}

std::optional<std::string> OtherReading(std::string_view text,
                                        const CityRecord& read) {
  switch (read.kind) {
    case PlaceKind::kRow:
      break;
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      return {};
  }
  const std::optional<int> index = AirportOfCode(text);
  if (!index) return {};
  const CityRecord airport = AirportRecord(*index);
  return UpperCase(text) + " is " + std::to_string(read.number) + " " +
         read.name + " here; the airport " + NameWithWords(airport) + " is " +
         kAirportSign + UpperCase(text);
}

std::vector<std::string> NearCodes(std::string_view upper_code, size_t limit) {
  std::vector<int> found;
  const AirportTable& table = BuiltInAirports();
  const auto try_code = [&](const std::string& code) {
    const int index = table.Find(code);
    if (index >= 0 &&
        std::find(found.begin(), found.end(), index) == found.end()) {
      found.push_back(index);
    }
  };
  std::string code(upper_code);
  for (size_t i = 0; i < code.size(); ++i) {
    const char kept = code[i];
    for (char c = 'A'; c <= 'Z'; ++c) {
      if (c == kept) continue;
      code[i] = c;
      try_code(code);
    }
    code[i] = kept;
    if (i + 1 < code.size() && code[i] != code[i + 1]) {
      std::swap(code[i], code[i + 1]);
      try_code(code);
      std::swap(code[i], code[i + 1]);
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> codes;
  for (size_t i = 0; i < found.size() && i < limit; ++i) {
    codes.push_back(kAirportSign +
                    std::string(code.size() == 3
                                    ? table.Record(found[i]).iata
                                    : table.Record(found[i]).icao));
  }
  return codes;
}

void AddAirportHint(std::string_view text, Status& status) {
  if (status.ok() || text.size() < 4 ||
      status.message().find("did you mean") != std::string::npos ||
      status.message().rfind("no city ", 0) != 0) {
    return;
  }
  const std::vector<int> found = AirportsMatching(text);
  if (found.empty() || found.size() > kHintedAirports) return;
  std::string message = status.message() + "; did you mean ";
  for (size_t i = 0; i < found.size(); ++i) {
    if (i > 0) message += ", ";
    // The words are UTF-8: shown as the reader's charset allows.
    message += kAirportSign +
               EscapedForMessage(NameWithWords(AirportRecord(found[i])));
  }
  status = Status::Failed(message + "?");
}

std::vector<int> AirportsMatching(std::string_view text) {
  const Text upper = UpperCase(text);
  const AirportTable& table = BuiltInAirports();
  std::vector<int> begins, holds;
  for (int i = 0; i < table.Count(); ++i) {
    const Airport a = table.Record(i);
    const auto any = [&](bool at_start) {
      return Holds(a.iata, upper, at_start) || Holds(a.icao, upper, at_start) ||
             Holds(a.name, upper, at_start) || Holds(a.city, upper, at_start);
    };
    if (any(true)) {
      begins.push_back(i);
    } else if (any(false)) {
      holds.push_back(i);
    }
  }
  begins.insert(begins.end(), holds.begin(), holds.end());
  return begins;
}

}  // namespace airdist
