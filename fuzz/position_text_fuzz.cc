// Fuzzes the reading of a position, a course and a distance on any bytes.
// An accepted position lies in range and round-trips through its
// normalised name: the name read back is the same record, bit for bit,
// with the same name. The plain path and the full grammar agree on every
// text. A refused text gets a message with no control byte in it. An
// accepted course lies in [0, 360), an accepted distance is finite and
// not negative. None of the three raises a floating-point flag the
// program's checks watch.
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "places/direct_text.h"
#include "places/position_text.h"

namespace airdist {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s:\n%.*s\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

bool SameRecord(const CityRecord& a, const CityRecord& b) {
  return std::bit_cast<uint32_t>(a.latitude) ==
             std::bit_cast<uint32_t>(b.latitude) &&
         std::bit_cast<uint32_t>(a.longitude) ==
             std::bit_cast<uint32_t>(b.longitude) &&
         a.name == b.name && a.number == b.number;
}

void CheckMessage(const std::string& error, std::string_view text) {
  for (const char c : error) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) Fail("a control byte in a message", text);
  }
}

void CheckPosition(std::string_view text) {
  const PositionReading reading = ReadPosition(text);
  const PositionReading full = ReadPositionByGrammar(text);
  if (reading.status.message() != full.status.message() ||
      !SameRecord(reading.place, full.place)) {
    Fail("the plain path and the grammar disagree", text);
  }
  if (!reading.status.ok()) {
    CheckMessage(reading.status.message(), text);
    return;
  }
  const CityRecord& place = reading.place;
  constexpr uint32_t kMinusZero = 0x80000000u;
  if (!(std::fabs(place.latitude) <= 90) ||
      !(std::fabs(place.longitude) <= 180) ||
      std::bit_cast<uint32_t>(place.latitude) == kMinusZero ||
      std::bit_cast<uint32_t>(place.longitude) == kMinusZero) {
    Fail("a position out of range, or a -0", text);
  }
  const PositionReading again = ReadPosition(place.name);
  if (!again.status.ok() || !SameRecord(again.place, place)) {
    Fail("a position's name does not read back to it", text);
  }
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace airdist;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::feclearexcept(FE_ALL_EXCEPT);
  CheckPosition(text);
  const CourseReading course = ReadCourse(text);
  if (course.status.ok()) {
    if (!(course.course >= 0 && course.course < 360)) {
      Fail("a course off the circle", text);
    }
  } else {
    CheckMessage(course.status.message(), text);
  }
  const LengthReading length = ReadLength(text);
  if (length.status.ok()) {
    if (!(std::isfinite(length.length.value) && length.length.value >= 0)) {
      Fail("a distance not finite or negative", text);
    }
  } else {
    CheckMessage(length.status.message(), text);
  }
  if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
    Fail("a floating-point flag raised", text);
  }
  return 0;
}
