#include "cli/position_text.h"

#include <GeographicLib/DMS.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "cli/city_resolver.h"
#include "cli/number_text.h"
#include "distance/float_shield.h"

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
// `limit`; else none. The library reads such a text as the nearest double
// to it (its sign apart, which is exact), and so does from_chars; texts
// out of range are left to the library, whose message names the value as
// it read it.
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

// The library's reason, as the rest of a message: its first letter in
// lower case, and the text it quotes escaped.
std::string Reason(const std::exception& error) {
  std::string reason = EscapedForMessage(error.what());
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  }
  return reason;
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
  return ReadPositionByDms(text);
}

PositionReading ReadPositionByDms(std::string_view text) {
  text = TrimBlanks(text);
  PositionReading reading;
  const std::string not_one = QuotedForMessage(text) + " is not a position: ";
  const auto angles = SplitAngles(text);
  if (!angles) {
    reading.error = not_one + kGiveBoth;
    return reading;
  }
  GeoPosition position;
  {
    const FloatShield shield;
    try {
      GeographicLib::DMS::DecodeLatLon(std::string(angles->first),
                                       std::string(angles->second),
                                       position.latitude, position.longitude);
    } catch (const std::exception& error) {
      reading.error = not_one + Reason(error);
      return reading;
    }
  }
  // The library checks the latitude's range but lets a NaN through, and
  // takes any longitude.
  if (!std::isfinite(position.latitude) || !std::isfinite(position.longitude)) {
    reading.error = not_one + "its angles must be numbers";
  } else if (std::fabs(position.longitude) > 180) {
    reading.error = not_one + "longitude " +
                    ShortestDecimal(position.longitude) +
                    "d not in [-180d, 180d]";
  } else {
    reading.place = PositionRecord(position);
  }
  return reading;
}

CityRecord PositionRecord(const GeoPosition& position) {
  CityRecord record;
  // Adding +0 turns a -0 into +0; negating a single is exact, so the
  // longitude is the single nearest the west-positive degrees.
  record.latitude = static_cast<float>(position.latitude) + 0.0f;
  record.longitude = 0.0f - static_cast<float>(position.longitude);
  record.name = PositionName(record);
  return record;
}

Text PositionName(const CityRecord& record) {
  return ShortestDegrees(record.latitude) + "," +
         ShortestDegrees(0.0f - record.longitude);
}

}  // namespace airdist
