// The measure of the svg format's texts in the face it names first, DejaVu
// Sans: the advance widths of U+0020 to U+00FF from the font itself
// (label_font_data.cc, made by tools/make-label-font), so that the labels
// are set apart by the widths the renderer draws. Kerning only narrows a
// text, so a box of the advances holds it.
#ifndef AIRDIST_MAP_LABEL_FONT_H_
#define AIRDIST_MAP_LABEL_FONT_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace airdist {

inline constexpr size_t kLabelAdvanceCount = 0x100 - 0x20;
// Thousandths of an em, U+0020 first.
extern const uint16_t kLabelAdvances[kLabelAdvanceCount];

// The advance of `text` (UTF-8) at `font_size` pixels: each code point's
// own, a control character's none, one past U+00FF (or a byte that is not
// UTF-8) a whole em, wider than any of the face's letters.
double TextWidth(std::string_view text, double font_size);

// How far the text's ink reaches above its baseline, in pixels: the
// capitals' height, or an accented capital's where the text has a letter
// past U+007F; and below it (a comma's tail, the descenders).
double TextAscent(std::string_view text, double font_size);
double TextDescent(double font_size);

}  // namespace airdist

#endif  // AIRDIST_MAP_LABEL_FONT_H_
