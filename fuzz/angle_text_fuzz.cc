// Fuzzes the reading of one angle against GeographicLib's DMS::Decode, the
// reader it stands in for: every text the program accepts, other than a
// plain decimal number with an exponent (which DMS reads by another path
// of its own), DMS reads too, to the same bits and the same hemisphere.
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

// An 'e' or 'E' that begins an exponent: a digit or a sign after it.
bool HasExponent(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const char next = text[i + 1];
    if ((text[i] == 'e' || text[i] == 'E') &&
        ((next >= '0' && next <= '9') || next == '+' || next == '-')) {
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
  if (!reading.fault.empty() || HasExponent(text)) return 0;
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
