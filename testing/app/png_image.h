// Test support: a PNG as rsvg-convert writes it (8 bits a channel, RGB or
// RGBA, not interlaced) read into pixels, by zlib.
#ifndef AIRDIST_TESTING_APP_PNG_IMAGE_H_
#define AIRDIST_TESTING_APP_PNG_IMAGE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace airdist {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row by row from the top
  std::string error;         // empty when read

  const Rgba& At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                  static_cast<size_t>(x)];
  }
};

PngImage ReadPng(const std::string& bytes);

}  // namespace airdist

#endif  // AIRDIST_TESTING_APP_PNG_IMAGE_H_
