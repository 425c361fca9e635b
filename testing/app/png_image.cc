#include "testing/app/png_image.h"

#include <zlib.h>

#include <cstdlib>

namespace airdist {
namespace {

uint32_t BigEndian(const std::string& bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3]));
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

PngImage ReadPng(const std::string& bytes) {
  PngImage image;
  if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
    image.error = "not a PNG";
    return image;
  }
  std::string compressed;
  int channels = 0;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const size_t length = BigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (at + 12 + length > bytes.size()) break;
    if (type == "IHDR") {
      image.width = static_cast<int>(BigEndian(bytes, at + 8));
      image.height = static_cast<int>(BigEndian(bytes, at + 12));
      const int depth = bytes[at + 16], colour = bytes[at + 17];
      if (depth != 8 || (colour != 2 && colour != 6) || bytes[at + 20] != 0) {
        image.error = "not 8-bit RGB or RGBA, or interlaced";
        return image;
      }
      channels = colour == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      compressed += bytes.substr(at + 8, length);
    }
    at += 12 + length;
  }
  const size_t stride =
      static_cast<size_t>(image.width) * static_cast<size_t>(channels);
  std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(image.height));
  uLongf size = static_cast<uLongf>(raw.size());
  if (channels == 0 ||
      uncompress(raw.data(), &size,
                 reinterpret_cast<const Bytef*>(compressed.data()),
                 static_cast<uLong>(compressed.size())) != Z_OK ||
      size != raw.size()) {
    image.error = "bad image data";
    return image;
  }
  std::vector<uint8_t> previous(stride, 0), row(stride);
  const size_t bpp = static_cast<size_t>(channels);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* line = &raw[static_cast<size_t>(y) * (stride + 1)];
    const uint8_t filter = line[0];
    for (size_t i = 0; i < stride; ++i) {
      const int a = i >= bpp ? row[i - bpp] : 0, b = previous[i],
                c = i >= bpp ? previous[i - bpp] : 0;
      int predicted = 0;
      switch (filter) {
        case 1:
          predicted = a;
          break;
        case 2:
          predicted = b;
          break;
        case 3:
          predicted = (a + b) / 2;
          break;
        case 4:
          predicted = Paeth(a, b, c);
          break;
        default:
          break;
      }
      row[i] = static_cast<uint8_t>(line[1 + i] + predicted);
    }
    for (size_t x = 0; x < static_cast<size_t>(image.width); ++x) {
      const uint8_t* p = &row[x * bpp];
      image.pixels.push_back(
          {p[0], p[1], p[2], channels == 4 ? p[3] : uint8_t{255}});
    }
    previous = row;
  }
  return image;
}

}  // namespace airdist
