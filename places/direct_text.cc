#include "places/direct_text.h"

#include <GeographicLib/Math.hpp>
#include <cmath>
#include <optional>

#include "distance/float_shield.h"
#include "places/angle_text.h"
#include "places/city_resolver.h"
#include "places/decimal_text.h"
#include "places/unit_words.h"
#include "support/text.h"

namespace airdist {
namespace {

constexpr char kGiveCourse[] = "give degrees true, as 90 or 45:30";
constexpr char kLongestDistances[] =
    "give at most 99999 km, 62136 mi or 53995 nmi";
constexpr char kGiveDistance[] =
    "give a number and km, mi or nmi, as 100, 100km, 62.1mi or 54nmi";

}  // namespace

double LongestDistance(LengthUnit unit) {
  // Each below 10^5 km by either model's factors, so that every figure of
  // the answer fits the dialogue's picture, "#####,.#": its grouping and
  // columns hold, whatever --decimals asks.
  switch (unit) {
    case LengthUnit::kStatuteMiles:
      return 62136;  // 99,998.2 km on the ellipsoid, 99,977.0 on the sphere
    case LengthUnit::kNauticalMiles:
      return 53995;  // 99,998.7 km on the ellipsoid, 99,977.5 on the sphere
    case LengthUnit::kKilometers:
      break;
  }
  return 99999;
}

CourseReading ReadCourse(std::string_view text) {
  text = TrimBlanks(text);
  CourseReading reading;
  AngleReading angle;
  {
    const FloatShield shield;
    angle = ReadAngle(text);
  }
  // A course is no latitude; a number too large for a double has no
  // place on the circle.
  if (!angle.fault.empty() || angle.axis == AngleAxis::kLatitude ||
      !std::isfinite(angle.degrees)) {
    reading.status = Status::Failed(QuotedForMessage(text) +
                                    " is not a course: " + kGiveCourse);
    return reading;
  }
  long double course = 0;
  {
    const FloatShield shield;
    course = GeographicLib::Math::AngNormalize(angle.degrees);
  }
  if (course < 0) course += 360;
  // A tiny negative azimuth rounds up to 360 itself.
  if (course >= 360) course = 0;
  reading.course = course + 0.0L;  // -0 becomes +0
  return reading;
}

LengthReading ReadLength(std::string_view text) {
  text = TrimBlanks(text);
  LengthReading reading;
  const std::string not_one = QuotedForMessage(text) + " is not a distance: ";
  const size_t end = DecimalNumberLength(text);
  const std::string_view unit = TrimBlanks(text.substr(end));
  const std::optional<LengthUnit> named = UnitOfWord(unit);
  if (end == 0 || (!unit.empty() && !named)) {
    reading.status = Status::Failed(not_one + kGiveDistance);
    return reading;
  }
  if (named) reading.length.unit = *named;
  {
    // strtold, under from_chars, raises overflow on a number too large.
    const FloatShield shield;
    reading.length.value = LongDecimalValue(text.substr(0, end));
  }
  if (!std::isfinite(reading.length.value)) {
    reading.length = {};
    reading.status = Status::Failed(not_one + "too large");
    return reading;
  }
  if (reading.length.value > LongestDistance(reading.length.unit)) {
    reading.length = {};
    reading.status =
        Status::Failed(QuotedForMessage(text) +
                       " is too long a distance: " + kLongestDistances);
  }
  return reading;
}

}  // namespace airdist
