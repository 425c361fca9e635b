#include "map/label_font.h"

namespace airdist {

double TextWidth(std::string_view text, double font_size) {
  long thousandths = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    unsigned code = lead;
    size_t length = 1;
    if (lead >= 0xc0 && lead < 0xe0 && i + 1 < text.size()) {
      code = ((lead & 0x1fu) << 6) |
             (static_cast<unsigned char>(text[i + 1]) & 0x3fu);
      length = 2;
    } else if (lead >= 0x80) {
      // Three or four bytes (or stray ones): past the table, an em.
      length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 1;
      code = 0x110000;
    }
    i += length;
    if (code < 0x20) continue;
    thousandths +=
        code - 0x20 < kLabelAdvanceCount ? kLabelAdvances[code - 0x20] : 1000;
  }
  return static_cast<double>(thousandths) * font_size / 1000;
}

// DejaVu Sans: capitals and figures 0.729 em high, an accent over a
// capital up to some 0.93, the descenders 0.236 em deep.
double TextAscent(std::string_view text, double font_size) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return 0.93 * font_size;
  }
  return 0.76 * font_size;
}

double TextDescent(double font_size) { return 0.24 * font_size; }

}  // namespace airdist
