// Test support: the program run on arguments and the svg it writes drawn
// by rsvg-convert (Debian librsvg2-bin) into pixels, in a scratch folder
// of the test's own.
#ifndef AIRDIST_TESTING_APP_SVG_RENDER_H_
#define AIRDIST_TESTING_APP_SVG_RENDER_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/app/png_image.h"

namespace airdist {

class SvgRender : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program's output for `args` with `input` on standard input; its
  // status must be 0.
  std::string Airdist(const std::vector<std::string>& args,
                      const std::string& input = "");
  // `svg` drawn at its own size.
  PngImage Render(const std::string& svg);

  std::string dir_;
};

// A route's red (#c8102e, antialiased).
inline bool IsRouteRed(const Rgba& p) {
  return p.r > 150 && p.g < 90 && p.b < 100;
}

}  // namespace airdist

#endif  // AIRDIST_TESTING_APP_SVG_RENDER_H_
