#include "formats/json_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "formats/json_text.h"
#include "formats/number_text.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

// A number that JsonText writes as `text`, the figure's decimal text;
// whole degrees are written without a fraction ("longitude":0).
Json Number(const Text& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (text.find('.') == Text::npos && std::fabs(value) < 1e15) {
    return Json(static_cast<int64_t>(value));
  }
  return Json(value);
}

template <typename Values>
void AddFigures(long double arc_degrees, const Values& in_units, int decimals,
                Json& object) {
  static constexpr const char* kUnitKeys[] = {"statute_miles", "nautical_miles",
                                              "kilometers"};
  object["arc_degrees"] = Number(FixedDecimals(arc_degrees, 4));
  for (size_t i = 0; i < in_units.size(); ++i) {
    object[kUnitKeys[i]] = Number(FixedDecimals(in_units[i], decimals));
  }
}

Json PointObject(const PathPoint& point, int decimals) {
  Json object;
  object["point"] = point.index + 1;
  object["latitude"] = PointDegrees(point.latitude);
  object["longitude"] = PointDegrees(point.longitude);
  object["kilometers"] = Number(FixedDecimals(point.kilometers, decimals));
  return object;
}

void WriteLine(ByteSink& sink, const Json& object) {
  // A message may quote any byte of a batch line: never a throw for it.
  sink.Write(JsonText(object) + "\n");
}

// `object` led by a batch's "line" and ended by its "error".
Json InLine(long line, const Json& object, const Json& error) {
  Json record;
  record["line"] = line;
  for (const auto& [key, value] : object.items()) record[key] = value;
  record["error"] = error;
  return record;
}

// Whether `text` is digits only, or digits and points with `points`. A
// loop of its own: find_first_not_of looks each byte up in the set by a
// call.
bool OnlyDigits(std::string_view text, bool points) {
  for (const char c : text) {
    if (!(c >= '0' && c <= '9') && !(points && c == '.')) return false;
  }
  return true;
}

// `text` written at `out`; returns its end.
char* Put(std::string_view text, char* out) {
  return std::copy(text.begin(), text.end(), out);
}

}  // namespace

Json NumberOrNull(const CityRecord& city) {
  switch (city.kind) {
    case PlaceKind::kRow:
      return Json(city.number);
    case PlaceKind::kPosition:
      break;  // a position has no number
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
  return object;
}

Json LegObject(const Leg& leg, int decimals) {
  Json object;
  object["origin"] = CityObject(leg.origin);
  object["destination"] = CityObject(leg.destination);
  AddFigures(leg.figures.arc_degrees, InUnits(leg.figures), decimals, object);
  object["initial_course"] =
      Number(CourseDecimals(leg.figures.initial_course, decimals));
  object["final_course"] =
      Number(CourseDecimals(leg.figures.final_course, decimals));
  object["model"] = ModelName(leg.model);
  return object;
}

Json TotalObject(const RouteTotal& total, int decimals) {
  Json object;
  AddFigures(total.arc_degrees, total.in_units, decimals, object);
  object["model"] = ModelName(total.model);
  return object;
}

Json PointDegrees(double degrees) {
  return Number(ShortestDegrees(static_cast<float>(degrees)));
}

Text FigureJson(const Text& text) { return JsonText(Number(text)); }

char* FigureJsonInPlace(char* text, char* end, int places) {
  const std::string_view written(text, static_cast<size_t>(end - text));
  const auto dumped = [&] {
    const Text json = FigureJson(Text(written));
    return std::copy(json.begin(), json.end(), text);
  };
  if (places == 0) {
    // A whole number below 10^15 is the integer it is written as.
    if (written.empty() || written.size() > 15 || !OnlyDigits(written, false)) {
      return dumped();
    }
    return end;
  }
  const size_t point = written.find('.');
  // Below 10^-4 a double is written with an exponent.
  const bool tiny = places > 4 && written.substr(0, 6) == "0.0000";
  const bool in_range =
      (places != 4 && places <= kMostDecimals && point >= 1 && point <= 5 &&
       !tiny) ||
      (places == 4 && point >= 1 &&
       (point < 3 || (point == 3 && written.substr(0, 3) < "360")));
  if (!in_range || written.size() != point + 1 + static_cast<size_t>(places) ||
      !OnlyDigits(written, true)) {
    return dumped();
  }
  // At most 15 significant digits read back as the double whose shortest
  // text they are, without the zeros at their end; JSON keeps one decimal.
  char* const last_kept = text + point + 2;
  while (end > last_kept && end[-1] == '0') --end;
  return end;
}

const Text& JsonLegWriter::CityText(const CityRecord& city, Text& scratch) {
  switch (city.kind) {
    case PlaceKind::kRow: {
      const auto n = static_cast<size_t>(city.number);
      if (n == 0 || n >= city_texts_.size()) break;  // a test's city
      if (city_texts_[n].empty()) city_texts_[n] = JsonText(CityObject(city));
      return city_texts_[n];
    }
    case PlaceKind::kPosition:
      break;  // no row to keep its text by
  }
  scratch = JsonText(CityObject(city));
  return scratch;
}

void JsonLegWriter::WriteLeg(const Leg& leg) {
  if (leg.path.empty()) {
    // JsonText(LegObject(leg)), written straight into a row: its numbers are
    // final text already and its only strings are the model's name and the
    // cities'.
    // Each side its own scratch: both may be positions.
    const Text& origin = CityText(leg.origin, origin_text_);
    const Text& destination = CityText(leg.destination, destination_text_);
    constexpr size_t kKeysAndFigures = 256 + 6 * kLongestNumberText;
    char* const row =
        row_.Room(kKeysAndFigures + origin.size() + destination.size());
    char* p = row;
    *p++ = '{';
    if (lines_) {
      p = Put("\"line\":", p);
      p = std::to_chars(p, p + 24, leg.line).ptr;
      *p++ = ',';
    }
    p = Put(origin, Put("\"origin\":", p));
    p = Put(destination, Put(",\"destination\":", p));
    const LegFigures& f = leg.figures;
    const int d = decimals_;
    const auto figure = [&](std::string_view key, long double value, int places,
                            bool course) {
      char* const text = Put(key, p);
      char* const end = course ? WriteCourseDecimals(value, places, text)
                               : WriteFixedDecimals(value, places, text);
      p = FigureJsonInPlace(text, end, places);
    };
    figure(",\"arc_degrees\":", f.arc_degrees, 4, false);
    figure(",\"statute_miles\":", f.statute_miles, d, false);
    figure(",\"nautical_miles\":", f.nautical_miles, d, false);
    figure(",\"kilometers\":", f.kilometers, d, false);
    figure(",\"initial_course\":", f.initial_course, d, true);
    figure(",\"final_course\":", f.final_course, d, true);
    p = Put(ModelName(leg.model), Put(",\"model\":\"", p));
    p = Put(lines_ ? "\",\"error\":null}\n" : "\"}\n", p);
    sink_.Write({row, static_cast<size_t>(p - row)});
    return;
  }
  Json object = LegObject(leg, decimals_);
  Json& points = object["points"] = Json::array();
  for (const PathPoint& point : leg.path) {
    points.push_back(PointObject(point, decimals_));
  }
  WriteLine(sink_, lines_ ? InLine(leg.line, object, nullptr) : object);
}

void JsonLegWriter::WriteTotal(const RouteTotal& total) {
  Json object;
  object["total"] = TotalObject(total, decimals_);
  WriteLine(sink_, lines_ ? InLine(total.line, object, nullptr) : object);
}

void JsonLegWriter::WriteError(long line, std::string_view message) {
  if (!lines_) return;
  // A leg's members, each null.
  static constexpr const char* kKeys[] = {
      "origin",         "destination",    "arc_degrees",
      "statute_miles",  "nautical_miles", "kilometers",
      "initial_course", "final_course",   "model"};
  Json object;
  for (const char* key : kKeys) object[key] = nullptr;
  if (points_) object["points"] = nullptr;
  WriteLine(sink_, InLine(line, object, Json(std::string(message))));
}

void JsonListWriter::WriteCity(const CityRecord& city) {
  WriteLine(sink_, CityObject(city));
}

}  // namespace airdist
