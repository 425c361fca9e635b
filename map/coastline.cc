#include "map/coastline.h"

namespace airdist {
namespace {

Coastline Unpacked(const EncodedLand& data) {
  Coastline land{
      {}, {}, data.scale_x, data.scale_y, data.translate_x, data.translate_y};
  size_t step = 0, long_step = 0;
  for (size_t ring = 0; ring < data.ring_count; ++ring) {
    int32_t x = data.starts[2 * ring], y = data.starts[2 * ring + 1];
    land.points.push_back(x);
    land.points.push_back(y);
    for (; step < data.ring_ends[ring]; ++step) {
      const int8_t dx = data.steps[2 * step], dy = data.steps[2 * step + 1];
      if (dx == -128) {
        x += data.long_steps[2 * long_step];
        y += data.long_steps[2 * long_step + 1];
        ++long_step;
      } else {
        x += dx;
        y += dy;
      }
      land.points.push_back(x);
      land.points.push_back(y);
    }
    land.ring_ends.push_back(static_cast<uint32_t>(land.points.size() / 2));
  }
  return land;
}

}  // namespace

const Coastline& Land(LandScale scale) {
  if (scale == LandScale::k50m) {
    static const Coastline land = Unpacked(Land50mData());
    return land;
  }
  static const Coastline land = Unpacked(Land110mData());
  return land;
}

}  // namespace airdist
