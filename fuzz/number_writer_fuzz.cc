// Fuzzes the number writer against Picture::FormatNumber, its oracle.
//
// The first byte picks the field: its low bits the decimal places (0 to
// 15), its high bits the shape (the distance picture, FixedDecimals'
// picture, a grouped one, one without integer positions). The next bytes
// are the value: ten bytes as an x87 long double (any bit pattern, the
// invalid ones included), or eight as a double when the input is shorter.
// Both texts, padded and unpadded, must be the picture's.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "numbers/number_writer.h"
#include "numbers/picture.h"

namespace airdist {
namespace {

std::string PictureFor(uint8_t choice) {
  const std::string places(choice & 15u, '#');
  switch (choice >> 6) {
    case 0:
      return "#####,.#";
    case 1:
      return std::string(15, '#') + "." + places;
    case 2:
      return "###,###,###," + std::string(choice & 7u, '#') + "." + places;
    default:
      return "." + places;
  }
}

long double ValueFrom(const uint8_t* data, size_t size) {
  if (size >= 10) {
    long double value = 0;
    std::memcpy(&value, data, 10);
    return value;
  }
  double value = 0;
  std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
  return value;
}

void Check(bool same, const std::string& picture, const std::string& expected,
           const std::string& written) {
  if (same) return;
  std::fprintf(stderr,
               "picture \"%s\": \"%s\" by the picture, \"%s\" written\n",
               picture.c_str(), expected.c_str(), written.c_str());
  __builtin_trap();
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace airdist;
  if (size < 1) return 0;
  const std::string picture = PictureFor(data[0]);
  const long double value = ValueFrom(data + 1, size - 1);

  Picture oracle;
  oracle.SetPicture(picture);
  const std::string expected = oracle.FormatNumber(value);
  const NumberField field = *NumberField::FromPicture(picture);
  char text[NumberField::kLongestText];
  const std::string written(text, field.Write(value, text));
  Check(written == expected, picture, expected, written);

  std::string unpadded = expected;
  unpadded.erase(0, unpadded.find_first_not_of(' '));
  const std::string written_unpadded(text, field.WriteUnpadded(value, text));
  Check(written_unpadded == unpadded, picture, unpadded, written_unpadded);
  return 0;
}
