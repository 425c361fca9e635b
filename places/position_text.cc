#include "places/position_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "distance/float_shield.h"
#include "numbers/shortest_text.h"
#include "places/angle_text.h"
#include "places/city_resolver.h"

namespace airdist {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr char kGiveBoth[] =
    "give a latitude and a longitude, as 51.4775,-0.4614 or 51.4775N "
    "0.4614W";

// The two angles of a trimmed text, or none when it does not hold two.
std::optional<std::pair<std::string_view, std::string_view>> SplitAngles(
    std::string_view text) {
  const size_t comma = text.find(',');
  if (comma != std::string_view::npos) {
    if (text.find(',', comma + 1) != std::string_view::npos) return {};
    const std::string_view first = TrimBlanks(text.substr(0, comma));
    const std::string_view second = TrimBlanks(text.substr(comma + 1));
    if (first.empty() || second.empty()) return {};
    return std::make_pair(first, second);
  }
  const auto blank = std::find_if(text.begin(), text.end(), IsBlank);
  if (blank == text.end()) return {};
  const std::string_view first(text.begin(), blank);
  const std::string_view second =
      TrimBlanks(text.substr(static_cast<size_t>(blank - text.begin())));
  if (std::any_of(second.begin(), second.end(), IsBlank)) return {};
  return std::make_pair(first, second);
}

// The angle of `text` when it is a plain decimal, [-]D[.D], and within
// `limit`; else none. The full reader takes such a text as the nearest
// double to it (its sign apart, which is exact), and so does from_chars;
// texts out of range are left to it, for its message.
std::optional<double> PlainDecimal(std::string_view text, double limit) {
  const char* p = text.data();
  const char* const end = p + text.size();
  if (p != end && *p == '-') ++p;
  const char* const digits = p;
  while (p != end && IsDigit(*p)) ++p;
  if (p == digits) return {};
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    while (p != end && IsDigit(*p)) ++p;
    if (p == fraction) return {};
  }
  if (p != end) return {};
  double value = 0;
  const auto [stop, error] =
      std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != end || !(std::fabs(value) <= limit)) {
    return {};
  }
  return value;
}

}  // namespace

bool LooksLikePosition(std::string_view text) {
  text = TrimBlanks(text);
  if (std::none_of(text.begin(), text.end(), IsDigit)) return false;
  if (text.front() == '#') text.remove_prefix(1);
  return !std::all_of(text.begin(), text.end(), IsDigit);
}

std::optional<GeoPosition> ReadPlainPosition(std::string_view text) {
  const auto angles = SplitAngles(TrimBlanks(text));
  if (!angles) return {};
  std::optional<double> latitude;
  std::optional<double> longitude;
  {
    // from_chars raises nothing the checks watch on such texts; the
    // shield makes sure of it.
    const FloatShield shield;
    latitude = PlainDecimal(angles->first, 90);
    longitude = PlainDecimal(angles->second, 180);
  }
  if (!latitude || !longitude) return {};
  return GeoPosition{*latitude, *longitude};
}

PositionReading ReadPosition(std::string_view text) {
  if (const auto plain = ReadPlainPosition(text)) {
    return {PositionRecord(*plain), {}};
  }
  return ReadPositionByGrammar(text);
}

PositionReading ReadPositionByGrammar(std::string_view text) {
  text = TrimBlanks(text);
  PositionReading reading;
  // Built only for a message: most texts read.
  const auto not_one = [text] {
    return QuotedForMessage(text) + " is not a position: ";
  };
  const auto angles = SplitAngles(text);
  if (!angles) {
    reading.status = Status::Failed(not_one() + kGiveBoth);
    return reading;
  }
  AngleReading first;
  AngleReading second;
  {
    const FloatShield shield;
    first = ReadAngle(angles->first);
    second = ReadAngle(angles->second);
  }
  // Each angle's part: its own letter's, else the other's letter's
  // opposite, else latitude first. A fault is named so too, so that the
  // message names the field as the reader meant it.
  const auto other = [](AngleAxis axis) {
    return axis == AngleAxis::kLatitude ? AngleAxis::kLongitude
                                        : AngleAxis::kLatitude;
  };
  AngleAxis first_axis = first.axis;
  AngleAxis second_axis = second.axis;
  if (first_axis == AngleAxis::kNone) {
    first_axis = second_axis == AngleAxis::kNone ? AngleAxis::kLatitude
                                                 : other(second_axis);
  }
  if (second_axis == AngleAxis::kNone) second_axis = other(first_axis);
  const auto field = [](AngleAxis axis, std::string_view written) {
    return std::string(axis == AngleAxis::kLatitude ? "latitude "
                                                    : "longitude ") +
           AngleForMessage(written) + " ";
  };
  if (!first.fault.empty() || !second.fault.empty()) {
    reading.status = Status::Failed(
        not_one() + (!first.fault.empty()
                         ? field(first_axis, angles->first) + first.fault
                         : field(second_axis, angles->second) + second.fault));
    return reading;
  }
  if (first_axis == second_axis) {
    reading.status = Status::Failed(
        not_one() + "both " + AngleForMessage(angles->first) + " and " +
        AngleForMessage(angles->second) + " are " +
        (first_axis == AngleAxis::kLatitude ? "latitudes" : "longitudes"));
    return reading;
  }
  const bool latitude_first = first_axis == AngleAxis::kLatitude;
  const std::string_view latitude_text =
      latitude_first ? angles->first : angles->second;
  const std::string_view longitude_text =
      latitude_first ? angles->second : angles->first;
  const GeoPosition position{latitude_first ? first.degrees : second.degrees,
                             latitude_first ? second.degrees : first.degrees};
  // Infinities (numbers too large) fail the checks as well.
  if (!(std::fabs(position.latitude) <= 90)) {
    reading.status =
        Status::Failed(not_one() + field(AngleAxis::kLatitude, latitude_text) +
                       "not in -90..90");
  } else if (!(std::fabs(position.longitude) <= 180)) {
    reading.status = Status::Failed(
        not_one() + field(AngleAxis::kLongitude, longitude_text) +
        "not in -180..180");
  } else {
    reading.place = PositionRecord(position);
  }
  return reading;
}

CityRecord PositionRecord(const GeoPosition& position) {
  CityRecord record;
  record.kind = PlaceKind::kPosition;
  // Adding +0 turns a -0 into +0; negating a single is exact, so the
  // longitude is the single nearest the west-positive degrees.
  record.latitude = static_cast<float>(position.latitude) + 0.0f;
  record.longitude = 0.0f - static_cast<float>(position.longitude);
  record.name = PositionName(record);
  return record;
}

// Written into one buffer and made a string once: a name is made for each
// position read, each query of a batch of nearest places.
Text PositionName(const CityRecord& record) {
  char text[2 * kShortestDegreesRoom + 1];
  char* end = WriteShortestDegrees(record.latitude, text);
  *end++ = ',';
  end = WriteShortestDegrees(0.0f - record.longitude, end);
  return Text(text, end);
}

}  // namespace airdist
