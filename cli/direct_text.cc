#include "cli/direct_text.h"

#include <GeographicLib/Math.hpp>
#include <cmath>

#include "cli/angle_text.h"
#include "cli/city_resolver.h"
#include "cli/decimal_text.h"
#include "distance/float_shield.h"
#include "support/text.h"

namespace airdist {
namespace {

constexpr char kGiveCourse[] = "give degrees true, as 90 or 45:30";
constexpr char kGiveDistance[] =
    "give a number and km, mi or nmi, as 100, 100km, 62.1mi or 54nmi";

// The unit a trimmed text names, any case; false for none of them.
bool UnitNamed(std::string_view text, LengthUnit* unit) {
  const Text upper = UpperCase(text);
  if (upper == "KM") {
    *unit = LengthUnit::kKilometers;
  } else if (upper == "MI") {
    *unit = LengthUnit::kStatuteMiles;
  } else if (upper == "NMI") {
    *unit = LengthUnit::kNauticalMiles;
  } else {
    return false;
  }
  return true;
}

}  // namespace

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
    reading.error = QuotedForMessage(text) + " is not a course: " + kGiveCourse;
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
  if (end == 0 || (!unit.empty() && !UnitNamed(unit, &reading.length.unit))) {
    reading.error = not_one + kGiveDistance;
    return reading;
  }
  {
    // strtold, under from_chars, raises overflow on a number too large.
    const FloatShield shield;
    reading.length.value = LongDecimalValue(text.substr(0, end));
  }
  if (!std::isfinite(reading.length.value)) {
    reading.length = {};
    reading.error = not_one + "too large";
  }
  return reading;
}

}  // namespace airdist
