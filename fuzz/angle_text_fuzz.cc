// Fuzzes the reading of one angle against GeographicLib's DMS::Decode, the
// reader it stands in for: every text of degrees, minutes and seconds the
// program accepts, DMS reads too, to the same bits and the same
// hemisphere. A plain decimal number is left out: the program reads it as
// the nearest double, where DMS sums a whole number's digits one by one
// (apart past 2^53) and reads an exponent by another path.
#include <GeographicLib/DMS.hpp>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "places/angle_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s:\n%.*s\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

// A mark of degrees, minutes or seconds, or a colon: of the bytes of an
// accepted angle, only a mark is beyond ASCII.
bool HasMark(std::string_view text) {
  for (const char c : text) {
    if (c == 'd' || c == 'D' || c == ':' || c == '\'' || c == '"' ||
        static_cast<unsigned char>(c) >= 0x80) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using airdist::AngleAxis;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const airdist::AngleReading reading = airdist::ReadAngle(text);
  if (!reading.fault.empty() || !HasMark(text)) return 0;
  GeographicLib::DMS::flag flag = GeographicLib::DMS::NONE;
  double expected = 0;
  try {
    expected = GeographicLib::DMS::Decode(std::string(text), flag);
  } catch (const std::exception&) {
    Fail("accepted here, refused by DMS", text);
  }
  if (std::bit_cast<uint64_t>(reading.degrees) !=
      std::bit_cast<uint64_t>(expected)) {
    Fail("read to other bits than DMS reads", text);
  }
  const AngleAxis axis =
      flag == GeographicLib::DMS::LATITUDE    ? AngleAxis::kLatitude
      : flag == GeographicLib::DMS::LONGITUDE ? AngleAxis::kLongitude
                                              : AngleAxis::kNone;
  if (reading.axis != axis) Fail("another hemisphere than DMS's", text);
  return 0;
}
